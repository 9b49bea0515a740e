#pragma once
// Toggle: an on/off switch; its graphic (a check mark) shows while on. In a ToggleGroup
// turning one on turns the others off, and the last one cannot be switched off unless
// the group allows it.
#include <vector>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<bool> onValueChanged;
  Ref<Graphic> graphic;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  // Changes the state and the look without calling onValueChanged.
  void SetIsOnWithoutNotify(bool on);
  ToggleGroup* group() const;
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& e) override;
  void Start() override;
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowGraphic();
  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool sendCallback = true);
  // Turns every other toggle off (with their callbacks).
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);

 private:
  friend class Toggle;
  bool AnyTogglesOnExcept(const Toggle* toggle) const;
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
