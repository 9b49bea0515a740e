// Screenshots of the card table at four screen shapes: the start, a raised card, a
// question, the colour choice, a draw-two chain and the result. They go to the build
// tree.
#include <gtest/gtest.h>

#include "games/card/rules/card_plays.h"
#include "games/card/scene/change_color_dialog_controller.h"
#include "tests/client/review_shapes.h"
#include "tests/games/card/card_scene_fixture.h"

namespace card_scene_test {
namespace {

class CardScreenshotsTest : public CardSceneTest {
 protected:
  void Shots(const std::string& name) {
    driver.Advance(0.6);
    // One frame lays out the new shape, the next spreads the hand over its new width.
    client_test::ShotAtReviewShapes(driver, "card_" + name, 2);
  }
};

TEST_F(CardScreenshotsTest, TableDialogsAndResult) {
  using ScenesScripts::Public::CardColorType;
  using ScenesScripts::Public::CardType;
  OpenAndDeal(7);
  driver.Advance(2);  // the pictures arrive
  Shots("start");
  ASSERT_TRUE(UntilUserTurn());
  TapCard(1);
  Shots("raised");

  // A colour-change card laid: the colour dialog.
  auto hand = Game()->data.GetHumanPlayerHandData().wordDataList;
  hand.insert(hand.begin(), Card(CardColorType::BlueType, CardType::COLOR_CHANGE));
  ArrangeUserTurn(hand, Game()->data.currentWordData);
  TapCard(0);
  TapCard(0);
  ASSERT_TRUE(Until([] { return ScenesScripts::WordQuimbleScene::Controllers::ChangeColorDialogController::Instance->IsShowing(); }, 3));
  Shots("colour");
  TapName("greenButton");

  // A question card laid: the choice question, then the spelling question.
  for (const auto kind : {Tools::QuestionType::EnglishToChineseType, Tools::QuestionType::EnglishSpellingType}) {
    ASSERT_TRUE(UntilUserTurn());
    Game()->settings.questionTypes = {kind};
    hand = Game()->data.GetHumanPlayerHandData().wordDataList;
    hand.insert(hand.begin(), Card(Game()->data.currentWordData->cardColorType, CardType::QUESTION));
    ArrangeUserTurn(hand, Game()->data.currentWordData);
    TapCard(0);
    TapCard(0);
    ASSERT_TRUE(Until([] { return Game()->data.currentPlayCardType == ScenesScripts::WordQuimbleScene::Rules::PlayCardType::QuestionType; }, 3));
    driver.Advance(1.5);
    Shots(kind == Tools::QuestionType::EnglishSpellingType ? "question_spell" : "question_choice");
    ASSERT_TRUE(Until([] { return Game()->data.currentPlayCardType != ScenesScripts::WordQuimbleScene::Rules::PlayCardType::QuestionType; }, 40));
  }

  // A draw-two card laid: the badge shows what the next seat owes.
  ASSERT_TRUE(UntilUserTurn());
  hand = Game()->data.GetHumanPlayerHandData().wordDataList;
  hand.insert(hand.begin(), Card(Game()->data.currentWordData->cardColorType, CardType::PLUS2));
  ArrangeUserTurn(hand, Game()->data.currentWordData);
  TapCard(0);
  TapCard(0);
  ASSERT_TRUE(Until([] { return Game()->data.plusCardCount > 0; }, 3))
      << LastToast() << " type " << static_cast<int>(Game()->data.currentPlayCardType) << " seat "
      << Game()->data.currentPlayerIndex << " centre " << static_cast<int>(Game()->data.currentWordData->cardtype);
  driver.Advance(0.1);
  Shots("plus_two");

  // The rest played for the user: the result.
  Game()->settings.isAutoPlay = true;
  ASSERT_TRUE(Until([] { return ResultShown(); }, 3600));
  Shots("result");
}

}  // namespace
}  // namespace card_scene_test
