#pragma once
// The book's three word counters under the strip: all words, learned, still to learn.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Text;
}

namespace ScenesScripts::MainChoiceLevelScene::Controllers {

class MainBottomController : public engine::Component {
 public:
  engine::Ref<engine::Text> allNumText;
  engine::Ref<engine::Text> learnNumText;
  engine::Ref<engine::Text> waitNumText;

  // "<size=32>label</size><size=42>N个</size>"
  static std::string CounterText(const std::string& label, int count);

  void Awake() override;
};

}  // namespace ScenesScripts::MainChoiceLevelScene::Controllers
