/*
 * Ties a toggle, its label and its background picture together. A player's tap arrives through the
 * toggle's listener and ends in the owner's callback, while changes made by code go through
 * SetToggle and stay silent. Widgets that are not wired are skipped.
 */
#include "shell/spelling/spelling_tile_script.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "shell/audio/audio_manager.h"

namespace ScenesScripts::Public {

void SpellingTileScript::Awake() {
  if (selectToggle) selectToggle->onValueChanged.AddListener([this](bool on) { OnToggleChanged(on); });
  UpdateBackgroundColor();
}

void SpellingTileScript::OnToggleChanged(bool on) {
  AudioManager::PlayButtonClickSound();
  UpdateBackgroundColor();
  // A copy: the owner may rebuild the tiles from inside the callback.
  if (SelectedCallback callback = seletedCallback) callback(this, on, text());
}

void SpellingTileScript::InitView() {
  SetToggle(false);
  SetEnable();
}

void SpellingTileScript::SetText(const std::string& value) {
  if (letterText) letterText->SetText(value);
}

// Returns a reference, so a tile without a label needs a string that outlives the call.
const std::string& SpellingTileScript::text() const {
  static const std::string none;
  return letterText ? letterText->text() : none;
}

// Bypassing the listener means no click sound and no callback, but also no picture change, so the
// background is refreshed by hand.
void SpellingTileScript::SetToggle(bool on) {
  if (selectToggle) selectToggle->SetIsOnWithoutNotify(on);
  UpdateBackgroundColor();
}

bool SpellingTileScript::isOn() const { return selectToggle && selectToggle->isOn(); }

void SpellingTileScript::SetNotOnDisabled() {
  if (selectToggle && !selectToggle->isOn()) selectToggle->SetInteractable(false);
}

void SpellingTileScript::SetEnable() {
  if (selectToggle) selectToggle->SetInteractable(true);
  UpdateBackgroundColor();
}

bool SpellingTileScript::interactable() const { return selectToggle && selectToggle->interactable(); }

// A tile without a toggle counts as off and gets the unselected picture.
void SpellingTileScript::UpdateBackgroundColor() {
  if (selectImage) selectImage->SetSprite(isOn() ? selectedSprite : unselectedSprite);
}

}  // namespace ScenesScripts::Public
