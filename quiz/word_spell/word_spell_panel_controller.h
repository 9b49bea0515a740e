#pragma once
// The question panel: the meaning, the row of blanks with its letter lines and delete
// button (a shared SpellingRowView), the confirm button, then the verdict with the
// correct spelling and the next button.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "quiz/word_spell/word_spell_answer_word_data.h"
#include "quiz/word_spell/word_spell_choice_letter_line_panel_script.h"
#include "shell/spelling/spelling_row_view.h"
#include "words/word_letter_data.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ScenesScripts::WordSpellScene::Controllers {

class WordSpellPanelController : public engine::Component {
 public:
  static inline WordSpellPanelController* Instance = nullptr;
  static constexpr const char* RightWordPrefix = "正确答案：";
  static constexpr const char* RightTips = "您回答正确！";
  static constexpr const char* ErrorTips = "您回答错误！";
  static constexpr const char* EmptyAnswerToast = "请先填写答案！";

  engine::Ref<ItemScripts::WordSpell::WordSpellChoiceLetterLinePanelScript> choiceLetterLinePanelScript1;
  engine::Ref<ItemScripts::WordSpell::WordSpellChoiceLetterLinePanelScript> choiceLetterLinePanelScript2;
  engine::Ref<ItemScripts::WordSpell::WordSpellChoiceLetterLinePanelScript> choiceLetterLinePanelScript3;
  engine::Ref<engine::Text> meaningText;
  engine::Ref<engine::Text> wordText;
  engine::Ref<engine::Button> deleteButton;
  ScenesScripts::Public::WordLetterDataList wordLetterDataList;
  engine::Ref<engine::Button> confirmButton;
  engine::Ref<engine::Button> nextButton;
  engine::Ref<engine::GameObject> optionPanelObject;
  engine::Ref<engine::GameObject> answerPanelObject;
  engine::Ref<engine::Text> rightWordText;
  engine::Ref<engine::Text> rightOrNoTipsText;
  std::function<void(bool right, const Data::WordSpellAnswerWordDataPtr& word)> answerCallback;
  std::function<void()> nextCallback;
  Data::WordSpellAnswerWordDataPtr wordData;
  engine::Ref<ScenesScripts::Public::SpellingRowView> spellingRowView;

  void SetWordData(const Data::WordSpellAnswerWordDataPtr& word);
  void InitView();
  void ShowNewUI();
  void CheckAndShowNewUI();

  void Awake() override;
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }

 private:
  // Each blank refers to the letter button that filled it.
  void LinkBlanksToButtons();
};

}  // namespace ScenesScripts::WordSpellScene::Controllers
