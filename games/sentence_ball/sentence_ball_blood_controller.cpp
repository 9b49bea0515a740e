#include "games/sentence_ball/sentence_ball_blood_controller.h"

#include "engine/resources/resources.h"
#include "engine/ui/image.h"

namespace ScenesScripts::SentenceBallScene::Controllers {

void SentenceBallBloodController::Awake() {
  Instance = this;
  SetBloodNum(StartLives);
}

void SentenceBallBloodController::SetBloodNum(int n) {
  bloodNum = n;
  const engine::Ref<engine::Image>* hearts[] = {&blood1, &blood2, &blood3};
  for (int i = 0; i < 3; ++i) {
    if (!*hearts[i]) continue;
    (*hearts[i])->SetSprite(engine::Resources::LoadSprite(n >= i + 1 ? FullHeart : EmptyHeart));
  }
}

}  // namespace ScenesScripts::SentenceBallScene::Controllers
