#pragma once
// One tab of the settings screen's left column. A tab cannot be switched off by a tap:
// the user turning it off turns it straight back on; turning it on reports the tab.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/resources/sprite.h"

namespace engine {
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace ItemScripts::Setting {

class LeftButtonScript : public engine::Component {
 public:
  static constexpr int BasicSetting = 0;
  static constexpr int GameSetting = 1;

  int settingType = BasicSetting;
  engine::Ref<engine::Toggle> toggle;
  engine::Ref<engine::Image> backgroundImage;
  engine::Ref<engine::Text> labelText;
  engine::Sprite selectedSprite;
  engine::Sprite unselectedSprite;
  // The tab, its setting type and whether to play the click sound.
  std::function<void(LeftButtonScript*, int, bool)> onSelectedCallback;

  // Sets the toggle without notifying and updates the look.
  void SetToggleState(bool isOn);
  // The same, then reports the tab with `playSound`.
  void SetToggleStateWithCallback(bool isOn, bool playSound);
  void UpdateToggleStateUi(bool isOn);

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnToggleChanged(bool isOn);
  int listenerId_ = 0;
};

}  // namespace ItemScripts::Setting
