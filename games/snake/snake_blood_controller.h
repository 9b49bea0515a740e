#pragma once
// The three hearts in the top bar: full while that many hearts are left, grey after.
#include "shell/game_frame/hearts_controller.h"

namespace ScenesScripts::WordSnakeScene::Controllers {

class SnakeBloodController : public Public::HeartsController {
 public:
  static inline SnakeBloodController* Instance = nullptr;
  static constexpr const char* FullHeart = "Images/WordClisionPage/heart";
  static constexpr const char* LostHeart = "Images/WordClisionPage/heart_decrease";

  void Awake() override;
  void OnDestroy() override;

 protected:
  const char* FullSprite() const override { return FullHeart; }
  const char* EmptySprite() const override { return LostHeart; }
};

}  // namespace ScenesScripts::WordSnakeScene::Controllers
