#pragma once
// The three sound switches of the basic page. Each reads "turn this off": a switch that
// is on means its feature (background music, sound effects, Chinese read-out) is off.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ScenesScripts::Public {
class MyToggleController;
}

namespace ScenesScripts::SettingScene::Controllers {

class MusicButtonController : public engine::Component {
 public:
  engine::Ref<Public::MyToggleController> musicBgToggleController;
  engine::Ref<Public::MyToggleController> musicForegroundToggleController;
  engine::Ref<Public::MyToggleController> musicChineseToggleController;

  // Each switch shows the opposite of its stored setting, without running a handler.
  void InitData();

  void Start() override;

 private:
  static void OnBgMusicToggle(bool isOn);
  static void OnForegroundToggle(bool isOn);
  static void OnChineseToggle(bool isOn);
};

}  // namespace ScenesScripts::SettingScene::Controllers
