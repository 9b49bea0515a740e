/*
 * Opens and closes a dialog of instruction pages and reports the closing through one stored
 * callback. Awake leads both the tap on the pages and the start button into HideDialog, so the two
 * ways of closing behave alike. ShowDialog stores the callback and rewinds the pages before the
 * dialog becomes active.
 */
#include "shell/panels/public_instrument_controller.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shell/audio/audio_manager.h"
#include "shell/overlay/toast_manager.h"
#include "shell/panels/public_instrument_scroll_rect_controller.h"

namespace ScenesScripts::Public {
namespace {

// An empty text counts as blank, because all_of is true for an empty range. The unsigned char
// parameter keeps the bytes of non-ASCII text from reaching std::isspace as negative values, which
// it does not allow.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

PublicInstrumentScrollRectController* PagerOf(const engine::Ref<engine::GameObject>& dialog) {
  return dialog ? dialog->GetComponentInChildren<PublicInstrumentScrollRectController>(true) : nullptr;
}

}  // namespace

// Everything here runs in Awake, before any Start of the scene, so a game that shows the
// panel from its own Start never sees it hidden again afterwards.
void PublicInstrumentController::Awake() {
  Instance = this;
  if (PublicInstrumentScrollRectController* pager = PagerOf(dialog)) pager->buttonClickCallback = [this] { HideDialog(); };
  if (startGameButton)
    startGameButton->onClick.AddListener([this] {
      AudioManager::PlayButtonClickSound();
      HideDialog();
    });
  if (dialog) dialog->SetActive(false);
}

void PublicInstrumentController::OnDestroy() {
  // Clears the pointer only if it is still this object's, so a controller that registered later
  // stays reachable.
  if (Instance == this) Instance = nullptr;
}

bool PublicInstrumentController::IsShowing() const { return dialog && dialog->activeSelf(); }

void PublicInstrumentController::ShowDialog(std::function<void()> callback, const std::string& myShowText) {
  try {
    hideDialogCallback = std::move(callback);
    if (PublicInstrumentScrollRectController* pager = PagerOf(dialog)) pager->GoToFirstPage();
    if (dialog) dialog->SetActive(true);
    if (instrumentText && !IsBlank(myShowText)) instrumentText->SetText(myShowText);
  } catch (const std::exception& error) {
    ToastManager::Toast(std::string("发生了严重的错误：") + error.what());
  }
}

void PublicInstrumentController::HideDialog() {
  if (dialog) dialog->SetActive(false);
  // The callback runs after the dialog is hidden, so it may open the dialog again. Calling a copy
  // keeps the running function alive when ShowDialog replaces the member.
  if (std::function<void()> run = hideDialogCallback) run();
}

}  // namespace ScenesScripts::Public
