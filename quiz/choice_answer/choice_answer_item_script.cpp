/*
 * Holds one option's word and look for the question panel. The panel sets the word and text
 * through SetText, picks one of three backgrounds, and receives taps through onClickCallback.
 */
#include "quiz/choice_answer/choice_answer_item_script.h"

#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "quiz/choice_answer/choice_answer_color_utils.h"

namespace ItemScripts::ChoiceAnswer {

using ScenesScripts::ChoiceAnswerScene::Utils::ChoiceAnswerColorUtils;

void ChoiceAnswerItemScript::Awake() {
  if (answerButton) {
    answerButton->onClick.AddListener([this] {
      // The callback is looked up at tap time, not when the listener is added, so the panel may
      // assign it after this Awake has run.
      if (onClickCallback) onClickCallback();
    });
  }
}

// A null word marks the button as having no option: GetWord then returns "" and the panel's
// OnAnswer ignores a tap on it.
void ChoiceAnswerItemScript::SetText(ScenesScripts::Public::PublicWordDataPtr word, const std::string& text) {
  publicWordData = std::move(word);
  if (answerText) answerText->SetText(text);
}

std::string ChoiceAnswerItemScript::GetWord() const { return publicWordData ? publicWordData->word : std::string(); }

// Background and text colour change together here, so a marked button cannot keep the normal text
// colour or the reverse.
void ChoiceAnswerItemScript::SetBg(const char* picture, bool selected) {
  if (answerBgImage) answerBgImage->SetSprite(engine::Resources::LoadSprite(picture));
  if (answerText)
    answerText->SetColor(selected ? ChoiceAnswerColorUtils::SelectedAnswerTextColor
                                  : ChoiceAnswerColorUtils::NormalAnswerTextColor);
}

void ChoiceAnswerItemScript::SetNormalBg() { SetBg(NormalBackground, false); }
void ChoiceAnswerItemScript::SetRightBg() { SetBg(RightBackground, true); }
void ChoiceAnswerItemScript::SetErrorBg() { SetBg(ErrorBackground, true); }

void ChoiceAnswerItemScript::ShowSpeaker() {
  if (speakerImage) speakerImage->SetActive(true);
}

void ChoiceAnswerItemScript::HideSpeaker() {
  if (speakerImage) speakerImage->SetActive(false);
}

}  // namespace ItemScripts::ChoiceAnswer
