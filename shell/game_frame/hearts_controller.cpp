/*
 * Redraws the hearts whenever the count changes: with 2 left, hearts 1 and 2 are full and heart 3
 * is empty.
 */
#include "shell/game_frame/hearts_controller.h"

#include "engine/resources/resources.h"
#include "engine/ui/image.h"

namespace ScenesScripts::Public {

void HeartsController::SetBloodNum(int num) {
  bloodNum = num;
  int k = 1;
  for (engine::Image* heart : {blood1.get(), blood2.get(), blood3.get()}) {
    if (heart) heart->SetSprite(engine::Resources::LoadSprite(bloodNum >= k ? FullSprite() : EmptySprite()));
    // Unset hearts are counted too, so the later ones keep their place.
    ++k;
  }
}

}  // namespace ScenesScripts::Public
