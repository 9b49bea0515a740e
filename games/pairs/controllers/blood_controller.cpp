#include "games/pairs/controllers/blood_controller.h"

#include "engine/resources/resources.h"
#include "engine/ui/image.h"

namespace ScenesScripts::WordClisionGameScene::Controllers {

void BloodController::Awake() {
  Instance = this;
  SetBloodNum(bloodNum);
}

void BloodController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void BloodController::SetBloodNum(int value) {
  bloodNum = value;
  int k = 1;
  for (engine::Image* heart : {blood1.get(), blood2.get(), blood3.get()}) {
    if (heart) heart->SetSprite(engine::Resources::LoadSprite(bloodNum >= k ? fullBloodSprite : emptyBloodSprite));
    ++k;
  }
}

}  // namespace ScenesScripts::WordClisionGameScene::Controllers
