#pragma once
// The three hearts of the sentence ball game: full while that many lives are left.
#include "shell/game_frame/hearts_controller.h"

namespace ScenesScripts::SentenceBallScene::Controllers {

class SentenceBallBloodController : public Public::HeartsController {
 public:
  static inline SentenceBallBloodController* Instance = nullptr;
  static constexpr const char* FullHeart = "Images/icon_blood_full";
  static constexpr const char* EmptyHeart = "Images/icon_blood_empty";

  void Awake() override;
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }

 protected:
  const char* FullSprite() const override { return FullHeart; }
  const char* EmptySprite() const override { return EmptyHeart; }
};

}  // namespace ScenesScripts::SentenceBallScene::Controllers
