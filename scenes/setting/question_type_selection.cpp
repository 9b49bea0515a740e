#include "scenes/setting/question_type_selection.h"

#include <algorithm>
#include <cctype>

namespace ScenesScripts::SettingScene::Utils {
namespace {

bool ParseBool(std::string_view part, bool fallback) {
  std::string lower(part);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "true") return true;
  if (lower == "false") return false;
  return fallback;
}

}  // namespace

QuestionTypeSelection ParseQuestionTypeSelection(std::string_view stored) {
  QuestionTypeSelection kinds{true, true, true};
  std::size_t start = 0;
  for (bool& kind : kinds) {
    if (start > stored.size()) break;
    const std::size_t comma = stored.find(',', start);
    const std::size_t end = comma == std::string_view::npos ? stored.size() : comma;
    kind = ParseBool(stored.substr(start, end - start), true);
    start = end + 1;
  }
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
