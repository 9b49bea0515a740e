/*
 * Picks a random question type among those the user has switched on. The stored setting is a
 * comma-separated list of flags whose position, not name, decides the type, so the order of kOrder
 * must match the order in which the flags are saved.
 */
#include "words/question_utils.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"
#include "words/list_utils.h"

namespace Tools {

namespace {

// Used when nothing is stored, so all three types start enabled.
constexpr std::string_view kDefaultSelection = "true,true,true";

bool ReadsTrue(std::string_view item) {
  while (!item.empty() && std::isspace(static_cast<unsigned char>(item.front()))) item.remove_prefix(1);
  while (!item.empty() && std::isspace(static_cast<unsigned char>(item.back()))) item.remove_suffix(1);
  std::string lower(item);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower == "true";
}

}  // namespace

std::vector<QuestionType> QuestionUtils::EnabledQuestionTypes(std::string_view selection) {
  constexpr QuestionType kOrder[] = {QuestionType::EnglishToChineseType, QuestionType::ChineseToEnglishType,
                                     QuestionType::EnglishSpellingType};
  std::vector<QuestionType> enabled;
  std::size_t begin = 0;
  for (const QuestionType type : kOrder) {
    // substr throws when its start is past the end. With "true", begin becomes 5 after the first
    // item, so the loop stops and the other two types stay off.
    if (begin > selection.size()) break;
    // The last item has no comma after it; min turns npos into the end of the text.
    const std::size_t end = std::min(selection.find(',', begin), selection.size());
    if (ReadsTrue(selection.substr(begin, end - begin))) enabled.push_back(type);
    begin = end + 1;
  }
  return enabled;
}

QuestionType QuestionUtils::GetRandomSelectedQuestionType() {
  const std::string selection = ToolsPrefs::PrefsUtils::GetPreference(
      ToolsPrefs::PrefsKey::QuestionTypeSelectionKey, std::string(kDefaultSelection));
  const auto enabled = EnabledQuestionTypes(selection);
  if (enabled.empty()) return QuestionType::EnglishToChineseType;
  return enabled[ListUtils::Range(0, static_cast<int>(enabled.size()) - 1)];
}

}  // namespace Tools
