#include "games/snake/snake_blood_controller.h"

#include "engine/resources/resources.h"
#include "engine/ui/image.h"

namespace ScenesScripts::WordSnakeScene::Controllers {

void SnakeBloodController::Awake() {
  Instance = this;
  SetBloodNum(bloodNum);
}

void SnakeBloodController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void SnakeBloodController::SetBloodNum(int num) {
  bloodNum = num;
  const engine::Ref<engine::Image>* hearts[] = {&blood1, &blood2, &blood3};
  for (int i = 0; i < 3; ++i)
    if (*hearts[i]) (*hearts[i])->SetSprite(engine::Resources::LoadSprite(bloodNum > i ? FullHeart : LostHeart));
}

}  // namespace ScenesScripts::WordSnakeScene::Controllers
