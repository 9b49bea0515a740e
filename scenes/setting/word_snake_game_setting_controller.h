#pragma once
// The snake game's speed: three toggles of which exactly one is on; tapping the chosen
// one keeps it chosen.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ScenesScripts::Public {
class MyToggleController;
}

namespace ScenesScripts::SettingScene::Controllers {

class WordSnakeGameSettingController : public engine::Component {
 public:
  engine::Ref<Public::MyToggleController> lowSpeedMyToggleController;
  engine::Ref<Public::MyToggleController> mediumSpeedMyToggleController;
  engine::Ref<Public::MyToggleController> fastSpeedMyToggleController;

  void SetInit();
  // Stores the speed (1 slow, 2 medium, 3 fast) and shows it chosen.
  void SetNewSpeedNum(int speed);
  void HideAllSpeed();
  // 1 slow, 3 fast, any other value medium.
  void SetSpeedSelected(int speed);

  void Start() override;
};

}  // namespace ScenesScripts::SettingScene::Controllers
