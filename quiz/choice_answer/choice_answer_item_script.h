#pragma once
// One option button of the quiz: its word, text, background and speaker icon.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "words/public_word_data.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace ItemScripts::ChoiceAnswer {

class ChoiceAnswerItemScript : public engine::Component {
 public:
  static constexpr const char* NormalBackground = "Images/ChoiceAnswerPage/answer_item_bg";
  static constexpr const char* RightBackground = "Images/ChoiceAnswerPage/answer_right_bg";
  static constexpr const char* ErrorBackground = "Images/ChoiceAnswerPage/answer_error_bg";

  engine::Ref<engine::Button> answerButton;
  engine::Ref<engine::Image> answerBgImage;
  engine::Ref<engine::Text> answerText;
  engine::Ref<engine::GameObject> speakerImage;
  std::function<void()> onClickCallback;
  ScenesScripts::Public::PublicWordDataPtr publicWordData;

  void SetText(ScenesScripts::Public::PublicWordDataPtr word, const std::string& text);
  // The option word's `word`; "" for a button without an option.
  std::string GetWord() const;
  void SetNormalBg();
  void SetRightBg();
  void SetErrorBg();
  void ShowSpeaker();
  void HideSpeaker();

  void Awake() override;

 private:
  void SetBg(const char* picture, bool selected);
};

}  // namespace ItemScripts::ChoiceAnswer
