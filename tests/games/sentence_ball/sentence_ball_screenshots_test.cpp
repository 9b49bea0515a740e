// Screenshots of the sentence ball game at four screen shapes: balls falling, a card
// half filled, a wrong answer, the loss and the win. They go to the build tree.
#include "tests/client/screenshot_folder.h"
#include "tests/games/sentence_ball/sentence_ball_fixture.h"

namespace sentence_ball_test {
namespace {

struct Shape {
  int width, height;
};

class SentenceBallShotsTest : public SentenceBallTest, public ::testing::WithParamInterface<Shape> {
 protected:
  SentenceBallShotsTest() : SentenceBallTest({.width = GetParam().width, .height = GetParam().height, .fixedDt = 1.f / 30}) {}
  void Shot(const std::string& name) {
    client_test::SaveShot(driver, "sentence_ball_" + name + "_" + std::to_string(GetParam().width) + "x" +
                                      std::to_string(GetParam().height) + ".png");
  }
};

TEST_P(SentenceBallShotsTest, FallingHalfFilledWrongAndLost) {
  Open();
  driver.Advance(0.2);
  Shot("falling");
  ASSERT_TRUE(WaitForWord());
  while (Game().currentWordLetterDataList.size() < 3) {
    SpellRight();
    ASSERT_TRUE(WaitForWord());
  }
  driver.Advance(1);  // the card has come to rest
  const auto row = Game().currentWordLetterDataList;
  for (std::size_t i = 0; i < row.size() / 2; ++i)
    TapBall(FirstFreeBall([&](const WordBallScript& b) { return b.word == row[i]->rightLetter; }));
  Shot("half_filled");
  SpellWrong();
  driver.Advance(0.2);
  Shot("wrong");
  for (int wrong = 2; wrong <= 3; ++wrong) {
    ASSERT_TRUE(WaitForWord(2));
    SpellWrong();
  }
  ASSERT_TRUE(driver.RunUntil(DialogShowing, 3));
  driver.Advance(0.5);
  Shot("loss");
}

TEST_P(SentenceBallShotsTest, Won) {
  Open();
  while (WaitForWord()) {
    const auto row = Game().currentWordLetterDataList;
    SpellRight();
    ASSERT_TRUE(driver.RunUntil([&] { return Game().currentWordLetterDataList != row; }, 5));
  }
  ASSERT_TRUE(DialogShowing());
  driver.Advance(1.2);  // the last card has left
  Shot("win");
}

INSTANTIATE_TEST_SUITE_P(Shapes, SentenceBallShotsTest,
                         ::testing::Values(Shape{1266, 585}, Shape{2532, 1170}, Shape{1920, 1080}, Shape{2048, 1536}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace sentence_ball_test
