/*
 * Switches a seat panel's skip mark on or off, and does nothing while no mark is assigned.
 */
#include "games/card/scene/player_head_name_script.h"

#include "engine/core/game_object.h"

namespace ItemScripts::WordQuimble {

void PlayerHeadNameScript::SetHeadStop(bool shown) {
  if (headStopImage) headStopImage->SetActive(shown);
}

}  // namespace ItemScripts::WordQuimble
