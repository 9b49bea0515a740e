#pragma once
// The three hearts of the sentence ball game: full while that many lives are left.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Image;
}

namespace ScenesScripts::SentenceBallScene::Controllers {

class SentenceBallBloodController : public engine::Component {
 public:
  static inline SentenceBallBloodController* Instance = nullptr;
  static constexpr int StartLives = 3;
  static constexpr const char* FullHeart = "Images/icon_blood_full";
  static constexpr const char* EmptyHeart = "Images/icon_blood_empty";

  engine::Ref<engine::Image> blood1;
  engine::Ref<engine::Image> blood2;
  engine::Ref<engine::Image> blood3;
  int bloodNum = StartLives;

  void SetBloodNum(int n);
  int GetBloodNum() const { return bloodNum; }
  void ReduceBloodNum() { SetBloodNum(bloodNum - 1); }
  bool IsDead() const { return bloodNum <= 0; }

  void Awake() override;
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};

}  // namespace ScenesScripts::SentenceBallScene::Controllers
