/*
 * Switches toggles on and off and keeps at most one on when a grouped toggle is turned on. A click
 * goes through SetIsOn to Set, which asks the group to turn the others off before it updates its
 * own graphic and calls its listeners. Toggle and group refer to each other, and SetGroup keeps
 * both sides in step.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

namespace engine {

ToggleGroup* Toggle::group() const { return group_.get(); }

void Toggle::SetGroup(ToggleGroup* group) {
  // Leaving the old group first means that setting the same group again does not list the toggle
  // twice.
  if (ToggleGroup* old = group_.get()) std::erase_if(old->toggles_, [this](const Ref<Toggle>& t) { return t.get() == this; });
  group_ = group;
  if (group) {
    group->toggles_.push_back(this);
    // A toggle that joins while on wins: the others in the group go off.
    if (isOn_) group->NotifyToggleOn(this);
  }
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  ToggleGroup* g = group_.get();
  // The last toggle of a group that does not allow none stays on.
  if (!on && g && !g->allowSwitchOff && notify && !g->AnyTogglesOnExcept(this)) return;
  // Stored before the group is told, so listeners of the toggles going off already see this one
  // on. Turning B on while A is on calls A's listeners with false, then B's with true.
  isOn_ = on;
  if (on && g) g->NotifyToggleOn(this, notify);
  ShowGraphic();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.get()) g->SetCanvasAlpha(isOn_ ? 1.f : 0.f);
}

// Set returns early for an unchanged state, so the first look is applied here.
void Toggle::Start() { ShowGraphic(); }

void Toggle::OnDestroy() { SetGroup(nullptr); }

void Toggle::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

bool ToggleGroup::AnyTogglesOnExcept(const Toggle* toggle) const {
  return std::any_of(toggles_.begin(), toggles_.end(),
                     [toggle](const Ref<Toggle>& t) { return t && t.get() != toggle && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (const Ref<Toggle>& t : toggles_)
    if (t && t->isOn()) out.push_back(t.get());
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool allow = allowSwitchOff;
  // Lifted for the loop, since Set would otherwise refuse to turn the last one off when callbacks
  // are sent.
  allowSwitchOff = true;
  for (const Ref<Toggle>& t : std::vector<Ref<Toggle>>(toggles_))
    if (t) t->Set(false, sendCallback);
  allowSwitchOff = allow;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  // Loops over a copy because a listener may call SetGroup and change toggles_ meanwhile.
  for (const Ref<Toggle>& t : std::vector<Ref<Toggle>>(toggles_)) {
    if (!t || t.get() == toggle || !t->isOn()) continue;
    t->isOn_ = false;
    t->ShowGraphic();
    if (sendCallback) t->onValueChanged.Invoke(false);
  }
}

}  // namespace engine
