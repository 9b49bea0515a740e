#include "scenes/setting/question_type_selection.h"

#include "words/question_utils.h"

namespace ScenesScripts::SettingScene::Utils {

QuestionTypeSelection ParseQuestionTypeSelection(std::string_view stored) {
  // Read as the card game reads it, so the toggles show what the game will ask.
  QuestionTypeSelection kinds{false, false, false};
  for (const Tools::QuestionType type : Tools::QuestionUtils::EnabledQuestionTypes(stored))
    kinds[static_cast<std::size_t>(type)] = true;
  return kinds;
}

std::string FormatQuestionTypeSelection(const QuestionTypeSelection& kinds) {
  std::string text;
  for (bool kind : kinds) {
    if (!text.empty()) text += ',';
    text += kind ? "True" : "False";
  }
  return text;
}

}  // namespace ScenesScripts::SettingScene::Utils
