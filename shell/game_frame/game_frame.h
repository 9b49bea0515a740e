#pragma once
// The frame every game scene shares: a background, a top bar with the back button
// (left), a title ribbon (centre), the help and sound buttons (right) and a content area
// below it; then the scene's shared dialogs on canvases of their own (message dialog,
// win and fail dialogs, instructions panel, sound dialog). The frame holds no game
// rules: the game's manager wires the buttons. Building it first makes the persistent
// objects when the scene is opened without the start-up scene before it.
//
//   GameFrame frame = BuildGameFrame({});
//   ... build the game into frame.content, add items to frame.topPanel ...
//   AddSharedGameDialogs({.title = "…", .pages = {{.text = instructions}}});
#include <string>

#include "engine/core/game_object.h"
#include "shell/panels/instrument_panel_builder.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ScenesScripts::Public {

struct GameFrameOptions {
  // "" leaves the screen open, so a world drawn by the camera shows behind the bar.
  std::string background = "Images/GameFrame/background";
  std::string title;
};

struct GameFrame {
  engine::GameObject* canvas = nullptr;    // the scene's root canvas
  engine::GameObject* topPanel = nullptr;  // the bar along the top edge
  engine::GameObject* content = nullptr;   // everything below the bar
  engine::Button* backButton = nullptr;
  engine::Text* titleText = nullptr;
  engine::Button* instrumentButton = nullptr;
  engine::Button* soundButton = nullptr;  // opens the sound dialog
};

inline constexpr float kTopPanelHeight = 190;
inline constexpr float kTopButtonSize = 140;
// Leaves room beside it for a chip left of the centre (timer, counter) on 16:9 screens.
inline constexpr float kTitleWidth = 660;

GameFrame BuildGameFrame(const GameFrameOptions& options);
// The answered-questions counter (GameQuestionAnswerProgressSetController): a bar
// with "n/max" on it in the top bar, right of the back button.
void AddAnswerProgress(engine::GameObject* topPanel);
// The message, win, fail and sound dialogs and the game's instructions panel.
void AddSharedGameDialogs(InstrumentPanelOptions instructions);

}  // namespace ScenesScripts::Public
