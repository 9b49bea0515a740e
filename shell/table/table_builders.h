#pragma once
// Builders of the shared pieces of a four-seat table scene: seat panels with their
// countdown bars, the pause button of the top bar with the panel that covers the table
// while paused, and the result dialog. Positions are canvas units of the 2532 x 1170
// reference screen; the game places the panels and adds its own cards.
//
//   auto* seat = BuildSeatPanel<MySeatScript>(seats, "playerHeadName0", {0, 0}, {260, 120}, {.countTextName = …});
//   auto* top = BuildTableTopBar<MyTopPanel>(frame, {.pausedCaption = "播放"});
//   BuildTableResultDialog<MyDialog, MyRow>({.countColumnTitle = "金币", .countTextName = "scoreText"});
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "shell/game_frame/game_frame.h"
#include "shell/table/table_result_dialog_controller.h"
#include "shell/table/table_seat_panel_script.h"
#include "shell/table/table_top_panel_controller.h"

namespace ScenesScripts::Public {

struct TableSeatPanelOptions {
  engine::Vec2 size{470, 176};
  std::string countTextName = "countText";
  std::string countImageName = "countImage";
  std::string countIcon = "Images/Table/coin";
};

// The panel object of `size`, centred `position` from `anchor` of the parent.
engine::GameObject* CreateSeatPanelObject(engine::GameObject* parent, const std::string& name, engine::Vec2 anchor,
                                          engine::Vec2 position, engine::Vec2 size);
// Avatar in its frame with the seat number on the left; name, count icon and count, and
// the countdown bar (a ProgressBarController) beside it, all wired into `script`.
void BuildSeatPanelParts(engine::GameObject* panel, TableSeatPanelScript* script,
                         const TableSeatPanelOptions& options);

template <class SeatScript>
SeatScript* BuildSeatPanel(engine::GameObject* parent, const std::string& name, engine::Vec2 anchor,
                           engine::Vec2 position, const TableSeatPanelOptions& options) {
  engine::GameObject* panel = CreateSeatPanelObject(parent, name, anchor, position, options.size);
  auto* script = panel->AddComponent<SeatScript>();
  BuildSeatPanelParts(panel, script, options);
  return script;
}

struct TableTopBarOptions {
  std::string pausedCaption = "继续";
  std::string instructionsText;
};

// The pause button ("pauseButton") next to the frame's back button; the controller
// goes on it.
engine::GameObject* CreatePauseButtonObject(const GameFrame& frame);
// The pause button's picture and caption, the pause panel over the content area, and
// the wiring of back, pause and instructions into `top`.
void BuildTableTopBarParts(const GameFrame& frame, engine::GameObject* pauseObj, TableTopPanelController* top,
                           const TableTopBarOptions& options);

template <class TopPanel = TableTopPanelController>
TopPanel* BuildTableTopBar(const GameFrame& frame, const TableTopBarOptions& options) {
  engine::GameObject* pauseObj = CreatePauseButtonObject(frame);
  auto* top = pauseObj->AddComponent<TopPanel>();
  BuildTableTopBarParts(frame, pauseObj, top, options);
  return top;
}

struct TableResultDialogOptions {
  std::string title = "游戏结束";
  std::string countColumnTitle;
  std::string countTextName = "countText";
};

// The dialog's canvas above the table and the object its controller goes on.
engine::GameObject* CreateTableResultDialogRoot();
// The panel (hidden), title, column heads, four rows under "gameResultPanel" made by
// `addRow`, and the restart and back buttons, wired into `dialog`.
void BuildTableResultDialogParts(engine::GameObject* root, TableResultDialogController* dialog,
                                 const TableResultDialogOptions& options,
                                 const std::function<TableResultRowController*(engine::GameObject*)>& addRow);

template <class Dialog = TableResultDialogController, class Row = TableResultRowController>
Dialog* BuildTableResultDialog(const TableResultDialogOptions& options) {
  engine::GameObject* root = CreateTableResultDialogRoot();
  auto* dialog = root->AddComponent<Dialog>();
  BuildTableResultDialogParts(root, dialog, options, [](engine::GameObject* row) { return row->AddComponent<Row>(); });
  return dialog;
}

}  // namespace ScenesScripts::Public
