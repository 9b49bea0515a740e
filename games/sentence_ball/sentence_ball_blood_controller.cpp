/*
 * Publishes the shared instance and sets the hearts to StartLives on waking.
 */
#include "games/sentence_ball/sentence_ball_blood_controller.h"

namespace ScenesScripts::SentenceBallScene::Controllers {

void SentenceBallBloodController::Awake() {
  Instance = this;
  SetBloodNum(StartLives);
}

}  // namespace ScenesScripts::SentenceBallScene::Controllers
