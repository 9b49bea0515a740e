#pragma once
// The card game's options: question cards on or off (with the question-kind area shown
// only while they are on), waiting for the pronunciation, and the three question kinds,
// of which at least one stays on.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ScenesScripts::Public {
class MyToggleController;
}

namespace ScenesScripts::SettingScene::Controllers {

using Public::MyToggleController;

class WordQuimbleGameSettingController : public engine::Component {
 public:
  engine::Ref<MyToggleController> showQuestionMyToggleController;
  engine::Ref<engine::GameObject> questionPanel;  // the question-kind area
  engine::Ref<MyToggleController> english2ChineseMyToggleController;
  engine::Ref<MyToggleController> chinese2EnglishMyToggleController;
  engine::Ref<MyToggleController> wordSpellMyToggleController;
  engine::Ref<MyToggleController> showNextMyToggleController;
  engine::Ref<MyToggleController> lastMyToggleController;  // the kind changed last

  void SetInit();
  // Stores the three kinds, or, with none left on, turns the last one changed back on
  // and says so (nothing is stored then).
  void SaveQuestionTypeSettings();

  void Start() override;

 private:
  void OnQuestionTypeToggle(MyToggleController* toggle);
};

}  // namespace ScenesScripts::SettingScene::Controllers
