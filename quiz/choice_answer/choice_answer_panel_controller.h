#pragma once
// The question panel: the question text, up to four option buttons and the Next
// button. A tap marks the choice right or wrong, always marks the right option with its
// speaker, shows Next and reports to the manager; later taps are ignored.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "words/public_word_data.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ItemScripts::ChoiceAnswer {
class ChoiceAnswerItemScript;
}

namespace ScenesScripts::ChoiceAnswerScene::Controllers {

class ChoiceAnswerPanelController : public engine::Component {
 public:
  static inline ChoiceAnswerPanelController* Instance = nullptr;
  using WordPtr = ScenesScripts::Public::PublicWordDataPtr;
  using WordList = ScenesScripts::Public::PublicWordDataVector;

  engine::Ref<engine::Button> nextButton;
  std::function<void()> nextCallback;
  std::function<void(bool right, const WordPtr& word)> answerCallback;
  int rightIndex = 0;
  engine::Ref<engine::Text> questionText;
  WordPtr targetWordData;
  engine::Ref<engine::GameObject> choiceAnswerPanel;
  WordList randomWordChoiceList;
  std::vector<ItemScripts::ChoiceAnswer::ChoiceAnswerItemScript*> choiceAnswerItemScriptList;
  bool isCanClick = false;

  void SetWordData(bool isEnglishToChinese, const WordPtr& word, const WordList& allWords);
  // The asked word and up to three others with a different text, in random order, and
  // the asked word's position.
  static std::pair<WordList, int> GetRandomWordChoices(const WordPtr& word, const WordList& allWords);

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnAnswer(int index);
};

}  // namespace ScenesScripts::ChoiceAnswerScene::Controllers
