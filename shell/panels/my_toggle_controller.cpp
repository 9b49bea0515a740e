/*
 * Keeps a toggle's sprite and text colour in step with its state. SetToggle detaches the listener,
 * sets the toggle, restyles it and attaches the listener again, so its own change is not reported;
 * a change made elsewhere reaches the listener, which restyles first and then runs
 * onToggleCallback.
 */
#include "shell/panels/my_toggle_controller.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace ScenesScripts::Public {

void MyToggleController::Awake() {
  if (!toggle) toggle = GetComponent<engine::Toggle>();
  // Called even when the state stays the same, since this also applies the first look and attaches
  // the listener.
  SetToggle(toggle ? toggle->isOn() : false);
}

void MyToggleController::OnDestroy() { StopListening(); }

void MyToggleController::SetToggle(bool isSelected) {
  StopListening();
  if (toggle) toggle->SetIsOn(isSelected);
  const engine::Sprite& sprite = isSelected ? selectedSprite : unSelectedSprite;
  if (toggleImage && sprite.valid()) toggleImage->SetSprite(sprite);
  if (toggleText) toggleText->SetColor(isSelected ? selectedColor : unSelectedColor);
  Listen();
}

void MyToggleController::Listen() {
  if (!toggle) return;
  listenerId_ = toggle->onValueChanged.AddListener([this](bool isOn) {
    SetToggle(isOn);
    // Runs a copy, so the callback may replace or clear onToggleCallback while it is running.
    if (std::function<void(bool)> run = onToggleCallback) run(isOn);
  });
}

void MyToggleController::StopListening() {
  if (toggle && listenerId_) toggle->onValueChanged.RemoveListener(listenerId_);
  listenerId_ = 0;
}

}  // namespace ScenesScripts::Public
