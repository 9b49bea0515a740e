// The quiz rules that do not need a screen: option choice, where a wrongly answered
// word goes back into the queue, and the browser's timer and reward texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/headless_driver.h"
#include "quiz/choice_answer/choice_answer_game_manager.h"
#include "quiz/choice_answer/choice_answer_panel_controller.h"
#include "quiz/word_scan/word_scan_manager.h"
#include "words/list_utils.h"

namespace {

using ScenesScripts::ChoiceAnswerScene::Controllers::ChoiceAnswerPanelController;
using ScenesScripts::ChoiceAnswerScene::Manager::ChoiceAnswerGameManager;
using ScenesScripts::Public::PublicWordData;
using ScenesScripts::Public::PublicWordDataPtr;
using ScenesScripts::Public::PublicWordDataVector;
using ScenesScripts::WordScanScene::Manager::WordScanManager;

// Checks the quiz rules directly on small hand-made word lists, without loading a scene or calling
// the service. Word and Words build the records; the option tests pass them to a static function,
// while the queue tests load them into a manager component and read the queue back. Both draw on
// the shared random generator, so the tests reseed it and repeat over many seeds, making a failure
// repeatable. Several checks compare record pointers rather than texts, because different records
// may share one text.
PublicWordDataPtr Word(const std::string& text) {
  auto word = std::make_shared<PublicWordData>();
  word->word = text;
  word->meaning = text + "的意思";
  return word;
}

PublicWordDataVector Words(std::initializer_list<const char*> texts) {
  PublicWordDataVector words;
  for (const char* text : texts) words.push_back(Word(text));
  return words;
}

TEST(ChoiceAnswerOptions, AskedWordPlusUpToThreeOthersWithOtherTexts) {
  struct Case {
    const char* name;
    PublicWordDataVector all;
    std::size_t options;
  };
  const auto single = Words({"apple"});
  // Three separate records with the same text: the two others must be left out as options, which
  // leaves only the asked word.
  const auto sameText = Words({"apple", "apple", "apple"});
  const auto three = Words({"apple", "book", "cat"});
  const auto six = Words({"apple", "book", "cat", "dog", "egg", "fish"});
  const std::vector<Case> cases = {
      {"one word", single, 1}, {"others share its text", sameText, 1}, {"three words", three, 3}, {"six words", six, 4}};
  for (const Case& c : cases) {
    for (unsigned seed = 0; seed < 20; ++seed) {
      // The generator is shared by the whole program, so it is reseeded before each draw;
      // otherwise the outcome would depend on what ran earlier.
      Tools::ListUtils::random.seed(seed);
      const PublicWordDataPtr& asked = c.all.front();
      auto [options, right] = ChoiceAnswerPanelController::GetRandomWordChoices(asked, c.all);
      ASSERT_EQ(options.size(), c.options) << c.name;
      ASSERT_GE(right, 0) << c.name;
      ASSERT_LT(right, static_cast<int>(options.size())) << c.name;
      // Compares pointers, so in the case of equal texts a namesake in the right position would
      // still fail.
      EXPECT_EQ(options[right], asked) << c.name;
      std::set<std::string> texts;
      for (const auto& option : options) texts.insert(option->word);
      // A set drops repeats, so equal sizes mean that no two options share a text.
      EXPECT_EQ(texts.size(), options.size()) << c.name << ": no text offered twice";
    }
  }
}

TEST(ChoiceAnswerOptions, RightOptionMovesBetweenPositions) {
  const auto six = Words({"apple", "book", "cat", "dog", "egg", "fish"});
  std::set<int> positions;
  for (unsigned seed = 0; seed < 40; ++seed) {
    Tools::ListUtils::random.seed(seed);
    positions.insert(ChoiceAnswerPanelController::GetRandomWordChoices(six[2], six).second);
  }
  // Six words give four options, and over 40 seeds the right one must have turned up in each of
  // the four positions; a fixed or lopsided placement would leave one out.
  EXPECT_EQ(positions.size(), 4u);
}

class ErrorCopiesTest : public ::testing::Test {
 protected:
  // Creates a new object on each call, so every round of a loop works on its own queue.
  ChoiceAnswerGameManager* Manager() {
    return engine::GameObject::Create("ChoiceAnswerGameManager")->AddComponent<ChoiceAnswerGameManager>();
  }
  static PublicWordDataVector Queued(const ChoiceAnswerGameManager* manager) {
    PublicWordDataVector words;
    for (const auto& entry : manager->needShowChoiceAnswerWordDataList.entries()) words.push_back(entry.word);
    return words;
  }
  // Positions of records whose text is `text` but that are not `original`.
  static std::vector<int> CopiesOf(const PublicWordDataVector& queue, const PublicWordDataPtr& original) {
    // An inserted entry that was the very record passed in would not be listed. Finding two
    // positions therefore also shows that the copies are records of their own, which lets the
    // queue hold the same word twice as separate entries.
    std::vector<int> at;
    for (int i = 0; i < static_cast<int>(queue.size()); ++i)
      if (queue[i]->word == original->word && queue[i] != original) at.push_back(i);
    return at;
  }
  engine::testing::HeadlessDriver driver;
};

TEST_F(ErrorCopiesTest, ShortQueuesGetBothCopiesAtTheEnd) {
  for (std::size_t left : {0u, 1u, 2u}) {
    ChoiceAnswerGameManager* manager = Manager();
    const auto others = Words({"book", "cat"});
    // Takes the first `left` words, so the rounds start with none, then "book", then "book" and
    // "cat".
    manager->needShowChoiceAnswerWordDataList.Reset(PublicWordDataVector(others.begin(), others.begin() + left));
    const PublicWordDataPtr wrong = Word("apple");
    manager->InsertErrorCopies(wrong);
    const auto queue = Queued(manager);
    ASSERT_EQ(queue.size(), left + 2);
    // With two words left, the copies land at 2 and 3, behind both; with none left they are the
    // whole queue, at 0 and 1.
    EXPECT_EQ(CopiesOf(queue, wrong), (std::vector<int>{static_cast<int>(left), static_cast<int>(left) + 1}))
        << left << " words left: the word is asked twice more in a row at the end";
  }
}

TEST_F(ErrorCopiesTest, QueueOfThreePutsTheCopiesFirstAndSecond) {
  for (unsigned seed = 0; seed < 20; ++seed) {
    Tools::ListUtils::random.seed(seed);
    ChoiceAnswerGameManager* manager = Manager();
    manager->needShowChoiceAnswerWordDataList.Reset(Words({"book", "cat", "dog"}));
    const PublicWordDataPtr wrong = Word("apple");
    manager->InsertErrorCopies(wrong);
    // Three is the shortest queue in which the copies go in front of the waiting words, and the
    // positions are the same for every seed tried.
    EXPECT_EQ(CopiesOf(Queued(manager), wrong), (std::vector<int>{0, 1})) << "seed " << seed;
  }
}

TEST_F(ErrorCopiesTest, LongerQueuesKeepTheirOrderAndNeverEndWithACopy) {
  for (unsigned seed = 0; seed < 50; ++seed) {
    Tools::ListUtils::random.seed(seed);
    ChoiceAnswerGameManager* manager = Manager();
    const auto queued = Words({"book", "cat", "dog", "egg", "fish", "girl"});
    manager->needShowChoiceAnswerWordDataList.Reset(queued);
    const PublicWordDataPtr wrong = Word("apple");
    manager->InsertErrorCopies(wrong);
    const auto queue = Queued(manager);
    ASSERT_EQ(queue.size(), 8u);
    const auto copies = CopiesOf(queue, wrong);
    ASSERT_EQ(copies.size(), 2u) << "seed " << seed;
    // The eight entries have indexes 0 to 7, so a last copy below 6 leaves at least two of the
    // original words after it.
    EXPECT_LT(copies.back(), 6) << "seed " << seed;
    PublicWordDataVector rest;
    for (const auto& word : queue)
      if (word->word != "apple") rest.push_back(word);
    // With the copies taken out, the same records must remain in the same order: inserting may
    // push words back but not drop, replace or reorder them.
    EXPECT_EQ(rest, queued) << "seed " << seed;
  }
}

TEST(WordScanTexts, TimerAndRewardToast) {
  const std::vector<std::pair<float, const char*>> times = {
      {0, "00:00"}, {59, "00:59"}, {60, "01:00"}, {179, "02:59"}, {180, "03:00"}, {3599, "59:59"}};
  // The times sit on both sides of a minute change: 179 seconds is 2 minutes and 59 seconds, and
  // one second more rolls over to "03:00". Both parts are padded to two digits.
  for (const auto& [seconds, text] : times) EXPECT_EQ(WordScanManager::FormatTime(seconds), text) << seconds;
  EXPECT_EQ(WordScanManager::RewardToast(10), "您在本关已经停留3分钟\n获得10颗智慧宝石。");
}

}  // namespace
