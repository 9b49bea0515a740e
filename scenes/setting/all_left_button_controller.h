#pragma once
// The tab column: exactly one tab is on, and it decides which page shows.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ItemScripts::Setting {
class LeftButtonScript;
}

namespace ScenesScripts::SettingScene::Controllers {

using ItemScripts::Setting::LeftButtonScript;

class AllLeftButtonController : public engine::Component {
 public:
  std::vector<engine::Ref<LeftButtonScript>> leftButtons;  // the first is the basic tab
  engine::Ref<engine::GameObject> mainBasicSettingPage;
  engine::Ref<engine::GameObject> mainGameSettingPage;

  void OnButtonSelected(LeftButtonScript* tab, int settingType, bool playSound);

  void Awake() override;
  void Start() override;

 private:
  void SelectFirstTab();
};

}  // namespace ScenesScripts::SettingScene::Controllers
