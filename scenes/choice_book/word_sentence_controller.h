#pragma once
// A word / sentence switch kept in the scene but hidden: the app always teaches words.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Toggle;
}

namespace ScenesScripts::ChoiceBookScene::Controllers {

class WordSentenceController : public engine::Component {
 public:
  engine::Ref<engine::Toggle> wordToggleController;
  engine::Ref<engine::Toggle> sentenceToggleController;

  void SetWordOrSentence(bool isWord);
  void Awake() override;
};

}  // namespace ScenesScripts::ChoiceBookScene::Controllers
