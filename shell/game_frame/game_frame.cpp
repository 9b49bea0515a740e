/*
 * Builds the UI parts that game scenes have in common and returns pointers to those a game goes on
 * to use. BuildGameFrame comes first, because AddAnswerProgress needs its topPanel as a parent.
 * The counter and the shared dialogs are separate calls, so a game adds them as it needs. Parts
 * hang from an edge or the centre of their parent, so the bar stretches with the screen while its
 * buttons keep their size.
 */
#include "shell/game_frame/game_frame.h"

#include <utility>

#include "engine/core/canvas.h"
#include "engine/core/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "shell/audio/sound_setting_dialog_manager.h"
#include "shell/audio/top_panel_sound_controller.h"
#include "shell/dialogs/dialog_builders.h"
#include "shell/panels/game_question_answer_progress_set_controller.h"
#include "shell/ui/ui_parts.h"
#include "shell/startup/persistent_objects.h"

namespace ScenesScripts::Public {

using engine::GameObject;
using namespace UiParts;

namespace {

constexpr engine::Color kTitleOutline = engine::Color::FromBytes(196, 96, 20);
constexpr engine::Color kProgressText = engine::Color::FromBytes(105, 54, 35);

}  // namespace

GameFrame BuildGameFrame(const GameFrameOptions& options) {
  EnsurePersistentObjects();
  GameFrame frame;
  frame.canvas = GameObject::CreateUI("Canvas");
  frame.canvas->AddComponent<engine::Canvas>();
  frame.canvas->AddComponent<engine::CanvasScaler>();

  if (!options.background.empty())
    AddImage(FillingScreen("background", frame.canvas), options.background)->SetRaycastTarget(false);

  // Content ends 190 units below the top edge, exactly where the bar begins. Both take
  // kTopPanelHeight, so changing it moves them together.
  frame.content = Anchored("contentPanel", frame.canvas, {0, 0}, {1, 1}, {0, 0}, {0, -kTopPanelHeight});
  frame.topPanel = Anchored("topPanel", frame.canvas, {0, 1}, {1, 1}, {0, -kTopPanelHeight}, {0, 0});

  // The position is the button's centre: 50 + 140 / 2 = 120, so it spans 50 to 190 from the left
  // edge. The help button mirrors this on the right.
  GameObject* back =
      Sized("backButton", frame.topPanel, {0, 0.5f}, {50 + kTopButtonSize / 2, 0}, {kTopButtonSize, kTopButtonSize});
  frame.backButton = MakeButton(back, "Images/GameFrame/back_button");

  GameObject* ribbon = Sized("titlePanel", frame.topPanel, {0.5f, 0.5f}, {0, 0}, {kTitleWidth, 136});
  AddImage(ribbon, "Images/GameFrame/title_bg", true)->SetRaycastTarget(false);
  frame.titleText = Label(ribbon, "titleText", options.title, 68, engine::Color::white(),
                          engine::TextAnchor::MiddleCenter, true);
  frame.titleText->SetOutlineColor(kTitleOutline);
  frame.titleText->SetOutlineWidth(4);
  frame.titleText->SetBestFit(true, 40);

  GameObject* help = Sized("instrumentButton", frame.topPanel, {1, 0.5f}, {-(50 + kTopButtonSize / 2), 0},
                           {kTopButtonSize, kTopButtonSize});
  frame.instrumentButton = MakeButton(help, "Images/GameFrame/instrument_button");

  // The centre lies 80 + 140 * 1.5 = 290 from the right edge, so the slot spans 220 to 360 and
  // leaves 30 units to the help button, which ends at 190.
  GameObject* soundSlot = Sized("soundPanel", frame.topPanel, {1, 0.5f}, {-(80 + kTopButtonSize * 1.5f), 0},
                                {kTopButtonSize, kTopButtonSize});
  TopPanelSoundController* sound = CreateTopPanelSoundButton(soundSlot, kTopButtonSize);
  // Stays null when no controller comes back, so callers must check it before use.
  frame.soundButton = sound ? sound->soundButton.get() : nullptr;
  return frame;
}

// The bar spans 215 to 455 from the left edge, 25 units clear of the back button's end at 190.
void AddAnswerProgress(GameObject* topPanel) {
  // Fits between the back button and the title ribbon on a 4:3 screen too.
  GameObject* bar = Sized("gameQuestionAnswerProgress", topPanel, {0, 0.5f}, {215 + 120, 0}, {240, 88});
  auto* slider = bar->AddComponent<engine::Slider>();
  // The slider is only a gauge: players cannot drag it, and without a transition its disabled
  // state does not change its look.
  slider->SetInteractable(false);
  slider->transition = engine::Selectable::Transition::None;
  AddImage(Filling("Background", bar), "Images/GameFrame/progress_bg", true)->SetRaycastTarget(false);
  GameObject* fill = Filling("Fill", Filling("Fill Area", bar));
  AddImage(fill, "Images/GameFrame/progress_fill", true)->SetRaycastTarget(false);
  slider->fillRect = fill->rectTransform();
  engine::Text* number =
      Label(bar, "sliderNumText", "0/0", 54, kProgressText, engine::TextAnchor::MiddleCenter, true);
  number->SetOutlineColor(engine::Color::white());
  number->SetOutlineWidth(4);
  auto* progress = bar->AddComponent<GameQuestionAnswerProgressSetController>();
  progress->slider = slider;
  progress->sliderNumText = number;
}

void AddSharedGameDialogs(InstrumentPanelOptions instructions) {
  CreateInstrumentPanel(std::move(instructions));
  CreateShowDialog();
  CreateShowWinDialog();
  CreateShowFailDialog();
  CreateSoundSettingDialog();
}

}  // namespace ScenesScripts::Public
