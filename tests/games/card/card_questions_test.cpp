// Question cards answered by all four seats at once.
#include <gtest/gtest.h>

#include <set>

#include "tests/games/card/card_test_table.h"

namespace card_test {
namespace {

// Checks question cards from the moment one is laid until the turn passes on. QuestionGame lays
// out the hands, books the user's answer and starts the turn; the tests then run virtual time to
// the points where the question is shown, the answers are revealed or the next seat plays. The
// table records answers, draws and countdowns for them to compare. Each test limits the game to
// one question type through the settings made here.
CardGameSettings Only(Tools::QuestionType type) {
  CardGameSettings settings;
  settings.questionTypes = {type};
  return settings;
}

TEST(QuestionDraws, WrongSeatsDrawInSeatOrderFromTheQuestionCardsSeat) {
  // The order starts at the question card's seat and goes upwards, wrapping after 3: with seats 0,
  // 1 and 3 wrong and the question from 2, seat 3 draws first, then 0 and 1. The input order does
  // not matter, and the question's own seat can owe cards too.
  struct Case {
    std::vector<int> wrong;
    int questionSeat;
    std::vector<int> order;
  } cases[] = {{{0, 1, 3}, 2, {3, 0, 1}}, {{3, 1, 0}, 0, {0, 1, 3}}, {{0, 1}, 3, {0, 1}}, {{2}, 2, {2}}, {{}, 1, {}}};
  for (const auto& c : cases)
    EXPECT_EQ(QuestionCardPlay::SortPlayerHandDataList(c.wrong, c.questionSeat), c.order) << c.questionSeat;
}

TEST(QuestionAnswers, AComputerSeatIsRightSevenTimesInTen) {
  Tools::ListUtils::random.seed(5);
  int right = 0;
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) right += QuestionCardPlay::ComputerAnswersRight();
  // The standard deviation over 20000 draws is about 0.003, so a tolerance of 0.015 leaves room
  // for chance but not for a noticeably different rate.
  EXPECT_NEAR(static_cast<double>(right) / kDraws, 0.7, 0.015);

  LaidTable t(Only(Tools::QuestionType::EnglishToChineseType));
  auto& play = t.table.engine.questionPlus2TypePlay;
  // No question has been asked on this table, so the options are filled in by hand for the pick to
  // choose from. With 2 as the correct index, 0, 1 and 3 remain.
  play.quiz.options = {"a", "b", "c", "d"};
  std::set<int> userPicks;
  for (int i = 0; i < 300; ++i) userPicks.insert(play.GetSystemSelectedIndex(2, true));
  EXPECT_EQ(userPicks, (std::set<int>{0, 1, 3})) << "the user's expired answer is always one of the wrong ones";
}

// Seat `questionSeat` lays a question card; the user answers with `userAnswer`
// (-1: lets the countdown run out).
struct QuestionGame {
  // Only the red question card matches the red cat in the centre; the blue and yellow cards around
  // it match neither colour nor word. The answer 99 stands for the correct option, whatever its
  // index, and 100 for a spelling confirmed as right. The callbacks capture this object, so it
  // must stay where it was built while the table runs.
  QuestionGame(Tools::QuestionType type, int questionSeat, int userAnswer, unsigned seed) : t(Only(type)) {
    Tools::ListUtils::random.seed(seed);
    for (int seat = 0; seat < 4; ++seat) t.Hand(seat, {Word(B, "keep" + std::to_string(seat)), Word(Y, "more")});
    t.Hand(questionSeat, {Card(R, CardType::QUESTION), Word(B, "keep")});
    // With -1 no callback is set, so nothing answers for the user and the countdown expires.
    if (userAnswer >= 0)
      t.table.onQuestion = [this, userAnswer] {
        t.table.Delay(1, [this, userAnswer] {
          if (userAnswer == 100) t.table.engine.UserAnswerSpelling(true);
          else t.table.engine.UserAnswerChoice(userAnswer == 99 ? t.table.lastQuiz.correctIndex : userAnswer);
        });
      };
    // The user's seat does not play by itself, so the question card at position 0 is played for
    // it. The hook is cleared after Turn so that it does not play in later turns.
    if (questionSeat == 0) {
      t.table.onUserTurn = [this] { t.table.engine.UserPlayCard(0); };
    }
    t.Turn(questionSeat, Word(R, "cat"));
    t.table.onUserTurn = {};
  }
  LaidTable t;
};

TEST(ChoiceQuestion, EveryWrongSeatDrawsTwoInOrderThenTheSeatAfterTheQuestionPlays) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    QuestionGame g(Tools::QuestionType::EnglishToChineseType, 2, -1, seed);
    auto& t = g.t;
    ASSERT_TRUE(t.table.RunUntil([&] { return t.table.questionShown; }, 10));
    // Keeps earlier draws out of the comparison below.
    const std::size_t drawsBefore = t.table.seatDraws.size();
    ASSERT_TRUE(t.table.RunUntil([&] { return t.data().currentPlayerIndex == 3 && !t.table.questionShown &&
                                              t.data().currentPlayCardType == PlayCardType::NormalCardType; }, 60));
    std::vector<int> wrong;
    for (int seat = 0; seat < 4; ++seat)
      if (t.data().GetPlayerHandDataByPlayerIndex(seat).choiceAnswerIndex != t.table.lastQuiz.correctIndex)
        wrong.push_back(seat);
    ASSERT_FALSE(wrong.empty()) << "the user's countdown ran out: the user is wrong";
    // Seats are collected from 0 upwards, so the user, who is sure to be wrong, comes first.
    EXPECT_EQ(wrong.front(), 0);
    std::vector<int> expected;
    // Each wrong seat draws both its cards before the next one starts: with 0 and 2 wrong and the
    // question from 2, the draws are 2, 2, 0, 0.
    for (const int seat : QuestionCardPlay::SortPlayerHandDataList(wrong, 2)) expected.insert(expected.end(), {seat, seat});
    EXPECT_EQ(std::vector<int>(t.table.seatDraws.begin() + drawsBefore, t.table.seatDraws.end()), expected) << seed;
    // Seat 2 started with two cards and laid one, so it has 1 + 2 = 3; the other wrong seats have
    // 2 + 2 = 4.
    for (const int seat : wrong) EXPECT_EQ(t.HandSize(seat), seat == 2 ? 3u : 4u);
  }
}

TEST(ChoiceQuestion, OtherAnswersShowOnlyOnceTheUserHasAnswered) {
  QuestionGame g(Tools::QuestionType::ChineseToEnglishType, 1, 99, 3);
  auto& t = g.t;
  ASSERT_TRUE(t.table.RunUntil([&] { return t.table.questionShown; }, 10));
  const double shownAt = t.table.now;
  t.table.Advance(0.99);
  EXPECT_TRUE(t.table.shownChoiceAnswers.empty());
  // Computers answer 2–4 s in; the user answers after 1 s and sees only its own choice.
  t.table.Advance(0.02);
  ASSERT_EQ(t.table.shownChoiceAnswers.size(), 1u);
  EXPECT_EQ(t.table.shownChoiceAnswers[0].first, 0);
  ASSERT_TRUE(t.table.RunUntil([&] { return t.table.revealedCorrectOption >= 0; }, 10));
  EXPECT_EQ(t.table.shownChoiceAnswers.size(), 4u);
  // The last computer answers after 4 s at the latest and the correct option must show within 0.7
  // s of that; 1e-6 allows for rounding.
  EXPECT_LE(t.table.now - shownAt, 4.0 + 0.7 + 1e-6);
  EXPECT_EQ(t.data().GetHumanPlayerHandData().choiceAnswerIndex, t.table.lastQuiz.correctIndex);
  // All right or not, the seat after the question card's seat plays 3.5 s later at most
  // when nobody owes cards.
  ASSERT_TRUE(t.table.RunUntil([&] { return t.data().currentPlayerIndex == 2; }, 30));
}

TEST(ChoiceQuestion, AllRightMeansNoDrawsAndTheTurnPassesThreeAndAHalfSecondsAfterTheAnswer) {
  // Seeds where the three computers happen to answer right.
  for (unsigned seed = 1; seed <= 60; ++seed) {
    // Three computers are all right with a chance of 0.7 * 0.7 * 0.7, about one in three, so 60
    // seeds are ample. The first fitting game is measured and ends the test.
    QuestionGame g(Tools::QuestionType::EnglishToChineseType, 1, 99, seed);
    auto& t = g.t;
    ASSERT_TRUE(t.table.RunUntil([&] { return t.table.revealedCorrectOption >= 0; }, 20));
    bool allRight = true;
    for (int seat = 0; seat < 4; ++seat)
      allRight &= t.data().GetPlayerHandDataByPlayerIndex(seat).choiceAnswerIndex == t.table.lastQuiz.correctIndex;
    if (!allRight) continue;
    const double revealedAt = t.table.now;
    const std::size_t draws = t.table.seatDraws.size();
    ASSERT_TRUE(t.table.RunUntil([&] { return t.data().currentPlayerIndex == 2; }, 20));
    EXPECT_NEAR(t.table.now - revealedAt, 3.5, 1e-6);
    EXPECT_EQ(t.table.seatDraws.size(), draws);
    return;
  }
  FAIL() << "no seed gave four right answers";
}

TEST(ChoiceQuestion, OptionsAreNeverTwoAlikeEvenWhenWordsShareAMeaning) {
  WordDataList words = {Word(R, "big"), Word(R, "large"), Word(R, "huge"), Word(R, "small"), Word(R, "tiny")};
  for (auto& w : words) w->part_of_speech = "adj.";
  words[0]->meaning = words[1]->meaning = words[2]->meaning = "大的";
  words[3]->meaning = words[4]->meaning = "小的";
  for (unsigned seed = 1; seed <= 50; ++seed) {
    Tools::ListUtils::random.seed(seed);
    const auto quiz = Tools::QuizGenerator::GenerateQuizEnglishToChinese(words);
    ASSERT_EQ(quiz.options.size(), 4u);
    std::set<std::string> shown;
    // Five words share two meanings, too few for four different options, so blank ones are left
    // out of the comparison.
    for (const auto& option : quiz.options)
      if (!option.empty()) {
        EXPECT_TRUE(shown.insert(option).second) << option;
      }
    // The index must point at the full meaning text of the correct word, not merely at some filled
    // option.
    EXPECT_EQ(quiz.options[quiz.correctIndex], quiz.correctWord->GetAllMeaning());
  }
}

TEST(SpellQuestion, TheUserIsJudgedOnTheRowAsItStandsWhenTheCountdownRunsOut) {
  for (const bool rowRight : {true, false}) {
    QuestionGame g(Tools::QuestionType::EnglishSpellingType, 3, -1, 4);
    auto& t = g.t;
    // Sets what the table reports about the user's row when time runs out, since nothing is
    // confirmed in this game.
    t.table.userSpellingRight = rowRight;
    ASSERT_TRUE(t.table.RunUntil([&] { return t.table.questionShown; }, 10));
    t.table.Advance(14.9);
    EXPECT_TRUE(t.table.countdownRunning[0]) << "fifteen seconds to spell";
    t.table.Advance(0.2);
    const auto& wrong = t.table.spellWrong;
    EXPECT_EQ(std::find(wrong.begin(), wrong.end(), 0) != wrong.end(), !rowRight);
    // Every seat has been judged by now, on one list or the other.
    EXPECT_EQ(t.table.spellRight.size() + wrong.size(), 4u);
    // The question came from seat 3, so the turn wraps round to seat 0.
    ASSERT_TRUE(t.table.RunUntil([&] { return t.data().currentPlayerIndex == 0 && !t.table.questionShown; }, 30));
  }
}

TEST(SpellQuestion, AConfirmedAnswerCountsAndLaterInputIsIgnored) {
  QuestionGame g(Tools::QuestionType::EnglishSpellingType, 1, 100, 9);
  auto& t = g.t;
  // Stops at the first judged answer. The user confirms after 1 s, so the list must hold seat 0
  // alone.
  ASSERT_TRUE(t.table.RunUntil([&] { return !t.table.spellRight.empty() || !t.table.spellWrong.empty(); }, 10));
  EXPECT_EQ(t.table.spellRight, std::vector<int>{0});
  // A second, wrong answer must not overwrite the one already counted.
  t.table.engine.UserAnswerSpelling(false);
  EXPECT_TRUE(t.data().GetHumanPlayerHandData().isAnswerRight);
}

}  // namespace
}  // namespace card_test
