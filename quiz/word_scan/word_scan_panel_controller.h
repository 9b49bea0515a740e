#pragma once
// The list's toolbar: the hide-word and hide-meaning toggles. On: every row hides its
// word (or meaning) and the label offers to show it again.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Text;
}

namespace ScenesScripts::Public {
class MyToggleController;
}

namespace ScenesScripts::WordScanScene::Controllers {

class WordScanPanelController : public engine::Component {
 public:
  static constexpr const char* HideWordLabel = "隐藏单词";
  static constexpr const char* ShowWordLabel = "显示单词";
  static constexpr const char* HideMeaningLabel = "隐藏释义";
  static constexpr const char* ShowMeaningLabel = "显示释义";

  engine::Ref<ScenesScripts::Public::MyToggleController> hideWordToggleController;
  engine::Ref<ScenesScripts::Public::MyToggleController> hideMeaningToggleController;
  engine::Ref<engine::Text> hideWordText;
  engine::Ref<engine::Text> hideMeaningText;

  // Wires the two toggles.
  void LoadDataAndStartGame();

  void Start() override { LoadDataAndStartGame(); }
};

}  // namespace ScenesScripts::WordScanScene::Controllers
