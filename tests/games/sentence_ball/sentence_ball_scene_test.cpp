// The sentence ball game played headless through taps on its balls: to a win and to a
// loss with every ball inside the frame on every frame, the input lock while a row is
// judged or its sentence plays, a same-text ball from another word, and the missing list.
#include <set>

#include "engine/core/time.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "tests/games/sentence_ball/sentence_ball_fixture.h"
#include "tests/support/silent_wav.h"

namespace sentence_ball_test {
namespace {

// Cuts the server's base address off a full URL, leaving the path form that server.Answer takes.
// The URL must begin with server.Url(""), since only the length of that prefix is used, not its
// text.
std::string PathOf(const std::string& url, const client_test::LoopbackServer& server) {
  return url.substr(server.Url("").size());
}

TEST_F(SentenceBallTest, FifteenRightWordsWinWithMeaningsMatchedAndEveryBallInsideTheFrame) {
  // Open has to undo a pause that outlives the scene which set it. With the scale left at 0, game
  // time would stand still and nothing timed would happen.
  engine::Time::timeScale = 0;  // left paused by an earlier game
  Open();
  EXPECT_EQ(engine::Time::timeScale, 1);
  EXPECT_EQ(SceneData::FromScene, "SentenceBallScene");
  std::set<int> batchSizes;
  int words = 0;
  // WaitForWord returning false ends the loop, and the checks after it tell a finished game from a
  // stuck one.
  while (WaitForWord()) {
    // Sampled at words 0, 5 and 10, where a new batch should begin. The word on show has already
    // left the waiting list, so a batch of five reads as 4 waiting + 1.
    if (Game().currentWordLetterDataList.size() && words % 5 == 0)
      batchSizes.insert(static_cast<int>(Game().wordLetterDataListList.size()) + 1);
    ASSERT_TRUE(Game().currentPublicWordData);
    EXPECT_EQ(CardMeaning(), Game().currentPublicWordData->meaning) << "word " << words;
    // A copy of the row as it stands before spelling. The comparison below turns true as soon as
    // the game puts up another row, which is how the test notices that the step is over.
    const auto row = Game().currentWordLetterDataList;
    const bool lastOfBatch = Game().wordLetterDataListList.empty();
    const std::size_t before = Balls().size();
    const auto used = SpellRight();
    ASSERT_FALSE(used.empty());
    ASSERT_TRUE(driver.RunUntil([&] { return Game().currentWordLetterDataList != row; }, 5)) << "word " << words;
    // The count is compared only while words of the batch remain. After its last word the next
    // batch brings balls of its own, and before minus used would no longer describe the table.
    if (!lastOfBatch) {
      EXPECT_EQ(Balls().size(), before - used.size()) << "a right row's balls leave the table";
      for (WordBallScript* ball : used) EXPECT_FALSE(ball->gameObject()->activeInHierarchy());
    }
    ++words;
    // Stops the loop if the game goes on dealing words past the expected fifteen; without it such
    // a failure would run on instead of being reported.
    ASSERT_LE(words, 15);
  }
  EXPECT_EQ(words, 15);
  EXPECT_EQ(batchSizes, std::set<int>{5}) << "three batches of five";
  ASSERT_TRUE(DialogShowing());
  EXPECT_EQ(DialogText(), "恭喜你，游戏通关！");
  EXPECT_EQ(Lives(), 3);
  EXPECT_TRUE(Balls().empty()) << "every ball was used";
  // Proves that the frame check really ran. An outsideCount of 0 would also come out if no ball
  // had ever been looked at.
  EXPECT_GT(ballFramesChecked, 1000);
  EXPECT_EQ(outsideCount, 0) << (outside.empty() ? "" : outside.front());
}

TEST_F(SentenceBallTest, ThreeWrongRowsLoseAndASpareTapDuringTheVerdictCostsNothing) {
  Open();
  ASSERT_TRUE(WaitForWord());
  // Game time of the latest verdict. It is overwritten in every round, so after the loop it holds
  // the third one, from which the delay of the loss dialog is measured.
  double verdict = 0;
  for (int wrong = 1; wrong <= 3; ++wrong) {
    SpellWrong();
    verdict = engine::Time::time;
    ASSERT_TRUE(Game().isJudging());
    EXPECT_TRUE(BannerShowing());
    EXPECT_EQ(RightErrorController::Instance->wordText->text(), "错误");
    EXPECT_EQ(ScenesScripts::Public::ToastManager::Instance->toastText->text(), "您的回答错误！");
    EXPECT_EQ(Lives(), 3 - wrong);
    // A spare tap while the row is judged neither selects a ball nor judges again.
    WordBallScript* spare = FirstFreeBall([](const WordBallScript&) { return true; });
    // The tap itself must succeed while the selection stays off; a tap that missed the ball would
    // leave it unselected too and prove nothing about the lock.
    ASSERT_TRUE(TapBall(spare));
    EXPECT_FALSE(spare->isSelected);
    // Nor does a tap take a ball back out of the row under judgement.
    WordBallScript* inRow = Game().currentWordLetterDataList.front()->wordBallScript.get();
    ASSERT_TRUE(TapBall(inRow));
    EXPECT_TRUE(inRow->isSelected);
    EXPECT_TRUE(Game().currentSpellingRow.AreAllFilled());
    EXPECT_EQ(Lives(), 3 - wrong);
    // The first two wrong rows leave 2 and 1 hearts, and the row comes back for another try. The
    // third leaves 0, so no further word is awaited and the dialog is checked after the loop.
    if (wrong < 3) {
      ASSERT_TRUE(WaitForWord(1.5));
      EXPECT_FALSE(BannerShowing());
      for (const auto& blank : Game().currentWordLetterDataList)
        EXPECT_TRUE(blank->isSpace || !blank->isFill) << "the row is reset";
      for (WordBallScript* ball : Balls()) EXPECT_FALSE(ball->isSelected) << "its balls stay on the table, freed";
    }
  }
  ASSERT_TRUE(driver.RunUntil(DialogShowing, 3));
  EXPECT_NEAR(engine::Time::time - verdict, 1, 0.1) << "the loss dialog opens 1 s after the verdict";
  EXPECT_EQ(DialogText(), "很遗憾，游戏失败！");
  EXPECT_EQ(Lives(), 0);
  const auto* blood = SentenceBallBloodController::Instance;
  const auto empty = engine::Resources::LoadSprite(SentenceBallBloodController::EmptyHeart);
  for (const auto* heart : {&blood->blood1, &blood->blood2, &blood->blood3}) EXPECT_EQ((*heart)->sprite(), empty);
  // After the end no press toggles a ball.
  WordBallScript* any = Balls().front();
  // This ball may belong to the losing row or lie free, so its state is compared with what it was
  // before the tap rather than with a fixed value.
  const bool wasSelected = any->isSelected;
  driver.Tap(any->gameObject());
  EXPECT_EQ(any->isSelected, wasSelected);
  EXPECT_EQ(outsideCount, 0) << (outside.empty() ? "" : outside.front());

  // Playing again reloads the scene: a fresh game with full lives and a new table.
  ASSERT_TRUE(driver.Tap(driver.Find("restartBtn")));
  ASSERT_TRUE(WaitForWord());
  EXPECT_EQ(Lives(), 3);
  EXPECT_FALSE(DialogShowing());
  EXPECT_FALSE(Balls().empty());
  ASSERT_TRUE(TapBall(FirstFreeBall([](const WordBallScript&) { return true; })));
  // In the new game the first tapped ball goes into the first blank, unless that blank is a space,
  // which counts as filled from the start.
  EXPECT_TRUE(Game().currentWordLetterDataList.front()->isFill || Game().currentWordLetterDataList.front()->isSpace);
}

TEST_F(SentenceBallTest, FreeingABallEmptiesExactlyItsBlankWhichIsFilledNext) {
  Open();
  ASSERT_TRUE(WaitForWord());
  // The open blanks (a phrase's spaces are filled from the start) of a word with three.
  auto openBlanks = [] {
    std::vector<ScenesScripts::Public::WordLetterDataPtr> open;
    for (const auto& blank : Game().currentWordLetterDataList)
      if (!blank->isSpace && !blank->isStable) open.push_back(blank);
    return open;
  };
  // Two taps must leave the row incomplete, because a full row is judged and locks the taps.
  // Shorter words are therefore spelled and passed until one has at least three open blanks.
  while (openBlanks().size() < 3) {
    SpellRight();
    ASSERT_TRUE(WaitForWord());
  }
  const auto open = openBlanks();
  std::vector<WordBallScript*> taps;
  for (int i = 0; i < 2; ++i) {
    WordBallScript* ball = FirstFreeBall([&](const WordBallScript&) { return true; });
    ASSERT_TRUE(TapBall(ball));
    taps.push_back(ball);
  }
  ASSERT_EQ(open[0]->wordBallScript.get(), taps[0]);
  ASSERT_EQ(open[1]->wordBallScript.get(), taps[1]);
  // A second tap on a selected ball takes it back. With blanks 0 and 1 filled, this must empty
  // blank 0 and leave blank 1 with its ball and letter, not shift the later ball forward.
  ASSERT_TRUE(TapBall(taps[0]));  // frees the first blank only
  EXPECT_FALSE(taps[0]->isSelected);
  EXPECT_FALSE(open[0]->isFill);
  EXPECT_EQ(open[0]->fillLetter, "");
  EXPECT_EQ(open[1]->wordBallScript.get(), taps[1]);
  EXPECT_EQ(open[1]->fillLetter, taps[1]->word);
  // The ball just freed is itself free again and could be found first, so it is left out. A
  // different ball then has to land in blank 0, although blank 2 is open as well.
  WordBallScript* next = FirstFreeBall([&](const WordBallScript& b) { return &b != taps[0]; });
  ASSERT_TRUE(TapBall(next));
  EXPECT_EQ(open[0]->wordBallScript.get(), next) << "the freed blank is the next one filled";
  EXPECT_EQ(open[0]->fillLetter, next->word);
}

TEST_F(SentenceBallTest, RightSentenceLocksTapsAndABallTappedMeanwhileStaysOnTheTable) {
  PrefsUtils::SetPreference(PrefsKey::SoundEffectKey, true);
  // Both language clips of every segment last 0.6 s, so a right answer keeps the taps locked for
  // about 1.2 s of sound. The answers are registered before Open, ahead of any request the game
  // makes.
  for (int segment = 1; segment <= 40; ++segment) {
    server.Answer(PathOf(Tools::AddressUtils::GetAudioSentenceEnUrl(segment), server), {200, test_support::SilentWav(0.6)});
    server.Answer(PathOf(Tools::AddressUtils::GetAudioSentenceZhUrl(segment), server), {200, test_support::SilentWav(0.6)});
  }
  Open();
  ASSERT_TRUE(WaitForWord());
  const auto used = SpellRight();
  ASSERT_TRUE(Game().isJudging());
  ASSERT_TRUE(BannerShowing());
  EXPECT_EQ(RightErrorController::Instance->wordText->text(), "正确");
  // 0.3 s falls inside the first 0.6 s clip, so the tap below is made while sound is still
  // playing.
  driver.Advance(0.3);
  ASSERT_TRUE(BannerShowing()) << "the sentence is still playing";
  WordBallScript* spare = FirstFreeBall([](const WordBallScript&) { return true; });
  ASSERT_TRUE(TapBall(spare));
  EXPECT_FALSE(spare->isSelected) << "taps do nothing while the sentence plays";
  // Once the banner goes, the balls of the row must be hidden and the spare one still shown: what
  // leaves the table is decided by the row, not by what was tapped during the sentence.
  ASSERT_TRUE(driver.RunUntil([] { return !BannerShowing(); }, 5));
  EXPECT_TRUE(spare->gameObject()->activeInHierarchy()) << "the spare ball is not lost with the row";
  for (WordBallScript* ball : used) EXPECT_FALSE(ball->gameObject()->activeInHierarchy());
  EXPECT_GE(engine::Time::time, 2.4) << "the step waited for both clips";
}

TEST_F(SentenceBallTest, ABallOfTheSameTextFromAnotherWordFillsABlankAndLeavesWithTheRow) {
  UseWordList(Fixture("word_list.json"));  // four words that share pieces, so a batch repeats some
  Open();
  // Balls lie in spawn order, which follows the blanks of the words still to come, so the
  // word on show owns the first ones; a later ball of the same text belongs to another word.
  bool borrowed = false;
  // Goes on word by word until one row has used a ball of another word. The flag is tested first,
  // so no further word is awaited once that has happened.
  while (!borrowed && WaitForWord()) {
    const auto row = Game().currentWordLetterDataList;
    std::size_t own = 0;
    // Adds 1 for each blank still to be filled. Blanks filled from the start need no ball, so the
    // result is also the number of balls the word itself put on the table.
    for (const auto& blank : row) own += !blank->isFill;
    // Taken before the first tap, so that the positions looked up below refer to one unchanging
    // order.
    const auto balls = Balls();
    std::vector<WordBallScript*> used;
    for (const auto& blank : row) {
      if (blank->isFill) continue;
      // Picking the last match prefers another word's ball whenever the piece is repeated; if it
      // is not, the word's own ball is the only match and the row is spelled normally.
      WordBallScript* ball = LastFreeBall([&](const WordBallScript& b) { return b.word == blank->rightLetter; });
      ASSERT_TRUE(TapBall(ball));
      // With three open blanks the word owns positions 0 to 2, so a ball at position 7 is
      // borrowed. The |= keeps the flag set when later balls of the row are the word's own.
      borrowed |= static_cast<std::size_t>(std::find(balls.begin(), balls.end(), ball) - balls.begin()) >= own;
      used.push_back(ball);
    }
    ASSERT_TRUE(driver.RunUntil([&] { return Game().currentWordLetterDataList != row; }, 5));
    EXPECT_EQ(Lives(), 3) << "judged right";
    if (borrowed) {
      for (WordBallScript* ball : used) EXPECT_FALSE(ball->gameObject()->activeInHierarchy()) << "left with the row";
      EXPECT_EQ(Balls().size(), balls.size() - used.size());
    }
  }
  EXPECT_TRUE(borrowed) << "a batch of five from four words repeats a piece";
}

TEST_F(SentenceBallTest, MissingOrUnreadableWordListShowsAMessageWithAWayBack) {
  // The empty string stands for no list, the other text for JSON that breaks off before its
  // closing brace. Both must end at the same panel.
  for (const std::string& list : {std::string(), std::string("{\"word_list\": 7")}) {
    SCOPED_TRACE(list.empty() ? "missing" : "unreadable");
    // Clears the resources on disk, so the second pass cannot be served by anything the first one
    // left there.
    std::filesystem::remove_all(data.path() / "resources");
    UseWordList(list);
    Open();
    driver.Advance(3);
    EXPECT_TRUE(engine::testing::HeadlessDriver::IsVisible(driver.Find("missingWordListPanel")));
    EXPECT_NE(driver.FindByText("没有找到本单元的单词表"), nullptr);
    EXPECT_TRUE(Balls().empty());
    EXPECT_FALSE(DialogShowing());
    ASSERT_TRUE(driver.Tap(driver.Find("missingWordListBackButton")));
    driver.Step();
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "SelectGameScene");
    // Open runs again in the next pass, so the frame hook of this one is taken off first. Setting
    // the id to -1 keeps the removed hook from being referred to later.
    engine::FrameHooks::Remove(hook);
    hook = -1;
  }
}

TEST_F(SentenceBallTest, EmptyWordListIsRefusedLikeAnEmptyLevel) {
  engine::Time::timeScale = 0;  // left paused by an earlier game
  UseWordList(R"({"word_list": []})");
  Open();
  // The time scale has to be restored even though the game is refused, or the menu it returns to
  // would stay paused.
  EXPECT_EQ(engine::Time::timeScale, 1);
  EXPECT_EQ(ScenesScripts::Public::ToastManager::Instance->toastText->text(), "本关还没有单词");
  EXPECT_FALSE(DialogShowing()) << "no win for a game never played";
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "SelectGameScene");
}

TEST_F(SentenceBallTest, BallsPushedHardStayInsideTheFrame) {
  Open();
  ASSERT_TRUE(driver.Advance(1));
  for (int kick = 0; kick < 20; ++kick) {
    for (WordBallScript* ball : Balls()) {
      // An angle in radians that changes with the kick and with the byte length of the word: kick
      // 2 and a three-byte word give 74 + 33 = 107. The directions look scattered yet repeat on
      // every run, and the speed is 60 whatever the angle.
      const float angle = static_cast<float>(kick * 37 + ball->word.size() * 11);
      ball->wordBallRigidbody2D->SetVelocity({60 * std::cos(angle), 60 * std::sin(angle)});
      ball->wordBallRigidbody2D->SetAngularVelocity(2000);
    }
    driver.Advance(0.2);
  }
  EXPECT_FALSE(Balls().empty());
  // As in the winning game, this makes sure that the zero below rests on frames that were really
  // checked.
  EXPECT_GT(ballFramesChecked, 100);
  EXPECT_EQ(outsideCount, 0) << (outside.empty() ? "" : outside.front());
  // Despite a spin of 2000 given at every kick, the rotation must have been held to the limit; the
  // extra 1 is tolerance for the physics step.
  for (WordBallScript* ball : Balls()) {
    EXPECT_LE(std::fabs(ball->wordBallRigidbody2D->rotation()), WordBallScript::MaxRotation + 1) << ball->word;
  }
}

}  // namespace
}  // namespace sentence_ball_test
