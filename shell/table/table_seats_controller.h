#pragma once
// The four seat panels of a table, in seat order (the TableSeatPanelScripts below this
// object, unless the builder listed them).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "shell/table/table_seat_panel_script.h"
#include "shell/table/table_seat_utils.h"

namespace ScenesScripts::Public {

class TableSeatsController : public engine::Component {
 public:
  static inline TableSeatsController* Instance = nullptr;

  std::vector<engine::Ref<TableSeatPanelScript>> seatPanelScriptList;

  // Names, avatars and seat numbers 1 to 4.
  void SetNameAvatarList(const std::vector<SeatNameAvatar>& namesAndAvatars);
  void SetCountList(const std::vector<int>& counts);
  void SetCount(int playerIndex, int count);
  // That seat's frame shows as current, every other one as normal.
  void SetAvatarCurrentOrNormal(int playerIndex);
  TableSeatPanelScript* Seat(int playerIndex) const;
  engine::RectTransform* GetCountRectTransformByPlayerIndex(int playerIndex) const;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace ScenesScripts::Public
