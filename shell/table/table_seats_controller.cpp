/*
 * Hands names, counts and the current-player mark to the seat panels. The setters find their panel
 * through Seat, which returns null for an index outside the list, so surplus entries are dropped
 * and missing ones leave their seats as they were. Awake fills an empty list, so until then calls
 * reach no panel unless the list was assigned beforehand.
 */
#include "shell/table/table_seats_controller.h"

#include "engine/core/game_object.h"

namespace ScenesScripts::Public {

void TableSeatsController::Awake() {
  Instance = this;
  if (seatPanelScriptList.empty())
    for (TableSeatPanelScript* seat : gameObject()->GetComponentsInChildren<TableSeatPanelScript>(true))
      seatPanelScriptList.emplace_back(seat);
}

void TableSeatsController::OnDestroy() {
  // If another controller's Awake has since taken over Instance, destroying this one must not
  // clear it.
  if (Instance == this) Instance = nullptr;
}

TableSeatPanelScript* TableSeatsController::Seat(int playerIndex) const {
  if (playerIndex < 0 || playerIndex >= static_cast<int>(seatPanelScriptList.size())) return nullptr;
  return seatPanelScriptList[playerIndex].get();
}

void TableSeatsController::SetNameAvatarList(const std::vector<SeatNameAvatar>& namesAndAvatars) {
  for (int k = 0; k < static_cast<int>(namesAndAvatars.size()); ++k) {
    if (TableSeatPanelScript* seat = Seat(k)) {
      seat->SetHeadName(namesAndAvatars[k].name, namesAndAvatars[k].avatar);
      seat->SetSeatNum(k);
    }
  }
}

void TableSeatsController::SetCountList(const std::vector<int>& counts) {
  for (int k = 0; k < static_cast<int>(counts.size()); ++k) SetCount(k, counts[k]);
}

void TableSeatsController::SetCount(int playerIndex, int count) {
  if (TableSeatPanelScript* seat = Seat(playerIndex)) seat->SetCount(count);
}

// An index that matches no seat, such as -1, leaves every seat normal.
void TableSeatsController::SetAvatarCurrentOrNormal(int playerIndex) {
  for (int k = 0; k < static_cast<int>(seatPanelScriptList.size()); ++k) {
    if (TableSeatPanelScript* seat = Seat(k)) {
      if (k == playerIndex) {
        seat->SetCurrentPlayer();
      } else {
        seat->SetNormalPlayer();
      }
    }
  }
}

engine::RectTransform* TableSeatsController::GetCountRectTransformByPlayerIndex(int playerIndex) const {
  TableSeatPanelScript* seat = Seat(playerIndex);
  return seat ? seat->countImageRectTransform.get() : nullptr;
}

}  // namespace ScenesScripts::Public
