/*
 * Handles the colour choice with two separate components. The first gives the user four buttons:
 * ShowChangeColorDialog unlocks them, and the first click passes its colour to changeColorAction
 * and locks them again. The second only shows which seat is choosing. Each starts hidden and stays
 * on screen until its own hide method is called.
 */
#include "games/card/scene/change_color_dialog_controller.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace ScenesScripts::WordQuimbleScene::Controllers {

using ScenesScripts::Public::CardColorType;

void ChangeColorDialogController::Awake() {
  Instance = this;
  const std::pair<engine::Button*, CardColorType> buttons[] = {{redButton.get(), CardColorType::RedType},
                                                                {blueButton.get(), CardColorType::BlueType},
                                                                {greenButton.get(), CardColorType::GreenType},
                                                                {yellowButton.get(), CardColorType::YellowType}};
  // The colour is copied into each listener because the array is gone once Awake returns.
  // Unassigned buttons are skipped.
  for (const auto& [button, colour] : buttons)
    if (button) button->onClick.AddListener([this, colour = colour] { SelectChangeColor(colour); });
  SetHideDialog();
}

void ChangeColorDialogController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void ChangeColorDialogController::ShowChangeColorDialog() {
  if (titleText) titleText->SetText(TitleText);
  isCanHumanClick = true;
  if (dialog) dialog->SetActive(true);
}

void ChangeColorDialogController::SelectChangeColor(CardColorType cardColorType) {
  if (!isCanHumanClick) return;
  // Locked before the action runs, so a second click is dropped, and an action that opens the
  // dialog again does not have its fresh unlock overwritten on return.
  isCanHumanClick = false;
  if (changeColorAction) changeColorAction(cardColorType);
}

// Also locks, so a call to SelectChangeColor while the dialog is hidden has no effect.
void ChangeColorDialogController::SetHideDialog() {
  isCanHumanClick = false;
  if (dialog) dialog->SetActive(false);
}

bool ChangeColorDialogController::IsShowing() const { return dialog && dialog->activeInHierarchy(); }

void ChangeColorOtherAIDialogController::Awake() {
  Instance = this;
  HideDialog();
}

void ChangeColorOtherAIDialogController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void ChangeColorOtherAIDialogController::ShowDialog(int playerIndex) {
  // Seats count from 0 in code and from 1 on screen: index 2 is shown as player 3.
  if (text) text->SetText("等待" + std::to_string(playerIndex + 1) + "号玩家选择颜色");
  if (dialog) dialog->SetActive(true);
}

void ChangeColorOtherAIDialogController::HideDialog() {
  if (dialog) dialog->SetActive(false);
}

}  // namespace ScenesScripts::WordQuimbleScene::Controllers
