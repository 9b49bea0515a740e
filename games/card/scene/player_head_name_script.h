#pragma once
// A seat panel of the card table: the shared seat panel (avatar, name, seat number,
// cards left, countdown) with the skip mark over the avatar.
#include "engine/core/ref.h"
#include "shell/table/table_seat_panel_script.h"

namespace engine {
class GameObject;
}

namespace ItemScripts::WordQuimble {

class PlayerHeadNameScript : public ScenesScripts::Public::TableSeatPanelScript {
 public:
  engine::Ref<engine::GameObject> headStopImage;

  void SetHeadStop(bool shown);

  void Awake() override { SetHeadStop(false); }
};

}  // namespace ItemScripts::WordQuimble
