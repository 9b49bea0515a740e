#pragma once
// The three hearts: a wrong pair empties one; none left ends the game.
#include <string>

#include "shell/game_frame/hearts_controller.h"

namespace ScenesScripts::WordClisionGameScene::Controllers {

class BloodController : public Public::HeartsController {
 public:
  static inline BloodController* Instance = nullptr;

  std::string fullBloodSprite = "Images/WordClisionPage/heart_full";
  std::string emptyBloodSprite = "Images/WordClisionPage/heart_empty";

  void Awake() override;
  void OnDestroy() override;

 protected:
  const char* FullSprite() const override { return fullBloodSprite.c_str(); }
  const char* EmptySprite() const override { return emptyBloodSprite.c_str(); }
};

}  // namespace ScenesScripts::WordClisionGameScene::Controllers
