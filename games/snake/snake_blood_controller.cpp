/*
 * Publishes the hearts bar through Instance while it lives and shows the starting hearts on
 * waking.
 */
#include "games/snake/snake_blood_controller.h"

namespace ScenesScripts::WordSnakeScene::Controllers {

void SnakeBloodController::Awake() {
  Instance = this;
  SetBloodNum(bloodNum);
}

void SnakeBloodController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

}  // namespace ScenesScripts::WordSnakeScene::Controllers
