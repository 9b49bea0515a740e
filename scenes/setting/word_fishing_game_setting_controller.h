#pragma once
// The fishing game's option: wait for the pronunciation before play goes on.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ScenesScripts::Public {
class MyToggleController;
}

namespace ScenesScripts::SettingScene::Controllers {

class WordFishingGameSettingController : public engine::Component {
 public:
  engine::Ref<Public::MyToggleController> showNextMyToggleController;

  void SetInit();

  void Start() override;
};

}  // namespace ScenesScripts::SettingScene::Controllers
