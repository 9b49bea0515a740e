/*
 * Publishes the live heart controller through Instance and draws the starting bloodNum as soon as
 * it awakes.
 */
#include "games/pairs/controllers/blood_controller.h"

namespace ScenesScripts::WordClisionGameScene::Controllers {

void BloodController::Awake() {
  Instance = this;
  SetBloodNum(bloodNum);
}

void BloodController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

}  // namespace ScenesScripts::WordClisionGameScene::Controllers
