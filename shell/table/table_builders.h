#pragma once
// Builders of the shared pieces of a four-seat table scene: seat panels with their
// countdown bars, the pause button of the top bar with the panel that covers the table
// while paused, and the result dialog. Positions are canvas units of the 2532 x 1170
// reference screen; the game places the panels and adds its own cards.
//
//   auto* seat = BuildSeatPanel<MySeatScript>(seats, "playerHeadName0", {0, 0}, {260, 120}, {.countTextName = …});
//   TableTopPanelController* top = BuildTableTopBar(frame, {.pausedCaption = "播放"});
//   BuildTableResultDialog({.countColumnTitle = "金币", .countTextName = "scoreText"});
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "shell/game_frame/game_frame.h"
#include "shell/table/table_result_dialog_controller.h"
#include "shell/table/table_seat_panel_script.h"
#include "shell/table/table_top_panel_controller.h"

namespace ScenesScripts::Public {

inline constexpr engine::Vec2 kSeatPanelSize{470, 176};

struct TableSeatPanelOptions {
  std::string countTextName = "countText";
  std::string countImageName = "countImage";
  std::string countIcon = "Images/Table/coin";
};

// The panel object of `kSeatPanelSize`, centred `position` from `anchor` of the parent.
engine::GameObject* CreateSeatPanelObject(engine::GameObject* parent, const std::string& name, engine::Vec2 anchor,
                                          engine::Vec2 position);
// Avatar in its frame with the seat number, name, count icon and count, the countdown bar
// along the bottom edge (a ProgressBarController), all wired into `script`.
void BuildSeatPanelParts(engine::GameObject* panel, TableSeatPanelScript* script,
                         const TableSeatPanelOptions& options);

template <class SeatScript>
SeatScript* BuildSeatPanel(engine::GameObject* parent, const std::string& name, engine::Vec2 anchor,
                           engine::Vec2 position, const TableSeatPanelOptions& options) {
  engine::GameObject* panel = CreateSeatPanelObject(parent, name, anchor, position);
  auto* script = panel->AddComponent<SeatScript>();
  BuildSeatPanelParts(panel, script, options);
  return script;
}

struct TableTopBarOptions {
  std::string pausedCaption = "继续";
  std::string instructionsText;
};

// The pause button next to the frame's back button, the pause panel over the content
// area, and the controller that wires back, pause and instructions.
TableTopPanelController* BuildTableTopBar(const GameFrame& frame, const TableTopBarOptions& options);

struct TableResultDialogOptions {
  std::string title = "游戏结束";
  std::string countColumnTitle;
  std::string countTextName = "countText";
};

// Its own canvas above the table; rows for four seats under "gameResultPanel".
TableResultDialogController* BuildTableResultDialog(const TableResultDialogOptions& options);

}  // namespace ScenesScripts::Public
