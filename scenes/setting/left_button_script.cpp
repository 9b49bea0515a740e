/*
 * Keeps a tab's toggle, background and label colour in agreement. User changes arrive through
 * OnToggleChanged, while code uses the SetToggleState methods, which bypass that listener; only a
 * tap that turns the tab on, or SetToggleStateWithCallback, reports to the owner.
 */
#include "scenes/setting/left_button_script.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "scenes/setting/setting_color_utils.h"

namespace ItemScripts::Setting {

using ScenesScripts::SettingScene::Utils::SettingColorUtils;

void LeftButtonScript::Awake() {
  if (!toggle) return;
  listenerId_ = toggle->onValueChanged.AddListener([this](bool isOn) { OnToggleChanged(isOn); });
  // The listener does not fire for the state the toggle already has, so the look is set once by
  // hand.
  UpdateToggleStateUi(toggle->isOn());
}

void LeftButtonScript::OnDestroy() {
  if (toggle && listenerId_) toggle->onValueChanged.RemoveListener(listenerId_);
  listenerId_ = 0;
}

void LeftButtonScript::OnToggleChanged(bool isOn) {
  if (!isOn) {
    // Tapping the active tab lands here. The silent setter restores it without a second report or
    // click sound.
    SetToggleState(true);
    return;
  }
  UpdateToggleStateUi(true);
  if (auto callback = onSelectedCallback) callback(this, settingType, true);
}

void LeftButtonScript::SetToggleState(bool isOn) {
  if (toggle) toggle->SetIsOnWithoutNotify(isOn);
  UpdateToggleStateUi(isOn);
}

void LeftButtonScript::SetToggleStateWithCallback(bool isOn, bool playSound) {
  SetToggleState(isOn);
  if (auto callback = onSelectedCallback) callback(this, settingType, playSound);
}

void LeftButtonScript::UpdateToggleStateUi(bool isOn) {
  if (backgroundImage) {
    const engine::Sprite& sprite = isOn ? selectedSprite : unselectedSprite;
    // A sprite that was not assigned leaves the current background in place, and the label colour
    // still changes.
    if (sprite.valid()) backgroundImage->SetSprite(sprite);
  }
  if (labelText)
    labelText->SetColor(isOn ? SettingColorUtils::LeftButtonSelectedTextColor
                             : SettingColorUtils::LeftButtonUnSelectedTextColor);
}

}  // namespace ItemScripts::Setting
