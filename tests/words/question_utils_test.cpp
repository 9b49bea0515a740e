/*
 * Checks how the stored question-type setting limits which kinds of question can be drawn. The
 * drawing tests go through the shared preferences map and the shared random generator and collect
 * repeated draws in a set, while the last test hands text straight to the parser and compares the
 * exact list. Map and generator outlive a single test, so the seed is set before drawing and the
 * helper removes its key afterwards.
 */
#include "words/question_utils.h"

#include <gtest/gtest.h>

#include <set>

#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"
#include "words/list_utils.h"

namespace {

using Tools::QuestionType;
using Tools::QuestionUtils;
using ToolsPrefs::PrefsKey;
using ToolsPrefs::PrefsUtils;

// Callers compare the whole set, so the 60 draws must be enough for each enabled kind to turn up
// at least once; the fixed seed makes the outcome repeatable.
std::set<QuestionType> DrawsWith(const char* stored) {
  PrefsUtils::preferences[PrefsKey::QuestionTypeSelectionKey] = std::string(stored);
  std::set<QuestionType> drawn;
  Tools::ListUtils::random.seed(1);
  for (int i = 0; i < 60; ++i) drawn.insert(QuestionUtils::GetRandomSelectedQuestionType());
  PrefsUtils::preferences.erase(PrefsKey::QuestionTypeSelectionKey);
  return drawn;
}

TEST(QuestionUtils, DrawsOnlyEnabledKinds) {
  using S = std::set<QuestionType>;
  constexpr auto E2C = QuestionType::EnglishToChineseType;
  constexpr auto C2E = QuestionType::ChineseToEnglishType;
  constexpr auto Spell = QuestionType::EnglishSpellingType;
  EXPECT_EQ(DrawsWith("False,False,True"), S{Spell});
  EXPECT_EQ(DrawsWith("false,false,true"), S{Spell});
  EXPECT_EQ(DrawsWith("False,True,False"), S{C2E});
  // The extra parentheses stop the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(DrawsWith("True,False,TRUE"), (S{E2C, Spell}));
  EXPECT_EQ(DrawsWith("true,true,true"), (S{E2C, C2E, Spell}));
  // None enabled, or nothing readable: word to meaning.
  EXPECT_EQ(DrawsWith("False,False,False"), S{E2C});
  EXPECT_EQ(DrawsWith(""), S{E2C});
}

TEST(QuestionUtils, UnsetSettingEnablesAllKinds) {
  PrefsUtils::preferences.erase(PrefsKey::QuestionTypeSelectionKey);
  Tools::ListUtils::random.seed(2);
  std::set<QuestionType> drawn;
  for (int i = 0; i < 60; ++i) drawn.insert(QuestionUtils::GetRandomSelectedQuestionType());
  EXPECT_EQ(drawn.size(), 3u);
}

TEST(QuestionUtils, ShortOrOddSelections) {
  using V = std::vector<QuestionType>;
  // The position in the text picks the kind, and positions that are left out count as off. In
  // ",true" the empty first field still takes up its place, so the second kind is enabled.
  EXPECT_EQ(QuestionUtils::EnabledQuestionTypes("True"), V{QuestionType::EnglishToChineseType});
  EXPECT_EQ(QuestionUtils::EnabledQuestionTypes(",true"), V{QuestionType::ChineseToEnglishType});
  // Neither "yes" nor "1" counts as true, so just the third field enables its kind.
  EXPECT_EQ(QuestionUtils::EnabledQuestionTypes("yes,1,true"), V{QuestionType::EnglishSpellingType});
  EXPECT_EQ(QuestionUtils::EnabledQuestionTypes(" True ,false,false"), V{QuestionType::EnglishToChineseType});
}

}  // namespace
