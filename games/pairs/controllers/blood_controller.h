#pragma once
// The three hearts: a wrong pair empties one; none left ends the game.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Image;
}

namespace ScenesScripts::WordClisionGameScene::Controllers {

class BloodController : public engine::Component {
 public:
  static inline BloodController* Instance = nullptr;

  engine::Ref<engine::Image> blood1;
  engine::Ref<engine::Image> blood2;
  engine::Ref<engine::Image> blood3;
  std::string fullBloodSprite = "Images/WordClisionPage/heart_full";
  std::string emptyBloodSprite = "Images/WordClisionPage/heart_empty";
  int bloodNum = 3;

  void SetBloodNum(int bloodNum);
  void ReduceBloodNum() { SetBloodNum(bloodNum - 1); }
  int GetBloodNum() const { return bloodNum; }
  bool IsDead() const { return bloodNum <= 0; }

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace ScenesScripts::WordClisionGameScene::Controllers
