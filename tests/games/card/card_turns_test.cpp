// Legality, the kinds of turn and the user's inputs on a laid-out table.
#include <gtest/gtest.h>

#include "tests/games/card/card_test_table.h"

namespace card_test {
namespace {

// One row of the legality table below: `card` is the card being laid, `centre` the card it goes
// on, and `name` is printed when the row fails.
struct LegalCase {
  const char* name;
  WordDataPtr card;
  WordDataPtr centre;
  bool playable;
};

TEST(Legality, FollowsColourWordOrKind) {
  // The choice is written onto the card itself, so a centre card made red and recoloured blue must
  // be judged as blue. Three rows share this one object.
  auto changed = Card(R, CardType::COLOR_CHANGE);
  changed->cardColorType = B;  // blue was chosen
  const LegalCase cases[] = {
      {"blue cat on red cat", Word(B, "cat"), Word(R, "cat"), true},
      {"red dog on blue cat", Word(R, "dog"), Word(B, "cat"), false},
      {"red dog on red cat", Word(R, "dog"), Word(R, "cat"), true},
      {"red skip on red cat", Card(R, CardType::STOP), Word(R, "cat"), true},
      {"blue skip on red cat", Card(B, CardType::STOP), Word(R, "cat"), false},
      {"colour change on anything", Card(G, CardType::COLOR_CHANGE), Card(R, CardType::PLUS2), true},
      {"draw two on draw two of another colour", Card(B, CardType::PLUS2), Card(R, CardType::PLUS2), true},
      {"skip on draw two of another colour", Card(B, CardType::STOP), Card(R, CardType::PLUS2), false},
      {"skip on skip", Card(Y, CardType::STOP), Card(R, CardType::STOP), true},
      {"reverse on reverse", Card(Y, CardType::REVERSE), Card(G, CardType::REVERSE), true},
      {"question on question", Card(Y, CardType::QUESTION), Card(G, CardType::QUESTION), true},
      {"word on question of another colour", Word(Y, "cat"), Card(G, CardType::QUESTION), false},
      {"blue word on chosen blue", Word(B, "cat"), changed, true},
      {"red word on chosen blue", Word(R, "cat"), changed, false},
      {"colour change on colour change", Card(Y, CardType::COLOR_CHANGE), changed, true},
      {"anything on a card back", Word(R, "cat"), Card(R, CardType::CARD_BACK), false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.card->IsPlayable(*c.centre), c.playable) << c.name;
}

TEST(Turns, AComputerSeatPlaysAMatchingCardAfterThinking) {
  LaidTable t;
  t.Hand(1, {Word(B, "x"), Word(R, "y"), Word(Y, "z")});
  t.Turn(1, Word(R, "cat"));
  ASSERT_TRUE(t.table.RunUntil([&] { return !t.table.laidBy.empty(); }, 10));
  EXPECT_GE(t.table.laidAt[0], 2.0);
  EXPECT_LE(t.table.laidAt[0], 3.0);
  EXPECT_EQ(t.data().currentWordData->word, "y");
  t.table.Advance(0.5);
  EXPECT_EQ(t.data().currentPlayerIndex, 2);
}

TEST(Turns, AudioHoldsAComputerSeatOnlyWhileWaitingForItIsOnAndNeverPastTheCap) {
  for (const bool wait : {true, false}) {
    CardGameSettings settings;
    settings.isWaitAudio = wait;
    LaidTable t(settings);
    // The sound must outlast the 5 s cap; with a shorter one the seat could be released by the end
    // of the audio and the cap would go untested.
    t.table.audioLength = 20;
    t.table.PlayCardSound(WordData{});  // a word is being spoken
    t.Hand(1, {Word(R, "y"), Word(R, "z")});
    t.Turn(1, Word(R, "cat"));
    ASSERT_TRUE(t.table.RunUntil([&] { return !t.table.laidBy.empty(); }, 20));
    if (wait) {
      // At most 5 s of waiting plus 3 s of thinking gives the 8 s upper bound.
      EXPECT_GE(t.table.laidAt[0], 5.0);
      EXPECT_LE(t.table.laidAt[0], 8.0) << "the audio wait is capped at 5 s";
    } else {
      EXPECT_LE(t.table.laidAt[0], 3.0);
    }
  }
}

TEST(Turns, AComputerWithoutAMatchDrawsAndPlaysAPlayableDrawnCardSoonAfter) {
  LaidTable t;
  t.Hand(2, {Word(B, "x")});
  t.data().wordDataPileList = {Word(R, "drawn")};
  t.Turn(2, Word(R, "cat"));
  ASSERT_TRUE(t.table.RunUntil([&] { return !t.table.laidBy.empty(); }, 10));
  EXPECT_EQ(t.table.seatDraws, std::vector<int>{2});
  EXPECT_EQ(t.data().currentWordData->word, "drawn");
  // Drawn after 2–3 s of thinking, 0.6 s of drawing, then 0.5–1 s more.
  EXPECT_GE(t.table.laidAt[0], 3.1);
  // The shortest case is 2 + 0.6 + 0.5 = 3.1 s and the longest 3 + 0.6 + 1 = 4.6 s.
  EXPECT_LE(t.table.laidAt[0], 4.6);
}

TEST(Turns, AnUnplayableDrawnCardPassesTheTurn) {
  LaidTable t;
  t.Hand(2, {Word(B, "x")});
  t.data().wordDataPileList = {Word(Y, "drawn")};
  t.Turn(2, Word(R, "cat"));
  ASSERT_TRUE(t.table.RunUntil([&] { return t.data().currentPlayerIndex == 3; }, 10));
  EXPECT_EQ(t.HandSize(2), 2u);
  EXPECT_TRUE(t.table.laidBy.empty());
}

TEST(Turns, ReverseFlipsTheDirectionAndTheSeatBeforePlaysNext) {
  LaidTable t;
  // The blue card cannot go on red and stays in the hand, so the reverse is the sure choice and is
  // not the seat's last card.
  t.Hand(1, {Card(R, CardType::REVERSE), Word(B, "keep")});
  t.Turn(1, Word(R, "cat"));
  ASSERT_TRUE(t.table.RunUntil([&] { return t.data().currentWordData->cardtype == CardType::REVERSE; }, 10));
  t.table.Advance(0.5);
  EXPECT_FALSE(t.data().isClockwise);
  // With the direction flipped, seat 1 hands over to 0 instead of 2, and seat 0 is the user's, so
  // an offer must follow.
  EXPECT_EQ(t.data().currentPlayerIndex, 0);
  EXPECT_TRUE(t.table.userTurnOffered);
}

TEST(Turns, SkipMarksTheNextSeatForASecondAndTheOneAfterPlays) {
  LaidTable t;
  t.Hand(0, {Card(R, CardType::STOP), Word(B, "keep")});
  t.Turn(0, Word(R, "cat"));
  ASSERT_TRUE(t.table.userTurnOffered);
  t.table.engine.UserPlayCard(0);
  t.table.Advance(0.5);
  // At 0.5 s the skipped seat is the current one; at 1.5 s the mark has run out and seat 2 has the
  // turn.
  EXPECT_EQ(t.table.skipped, std::vector<int>{1});
  EXPECT_EQ(t.data().currentPlayerIndex, 1);
  t.table.Advance(1.0);
  EXPECT_EQ(t.data().currentPlayerIndex, 2);
}

TEST(Turns, DrawTwoChainsAcrossColoursAndTheFirstSeatWithoutOneDrawsTheSumAtOnce) {
  LaidTable t;
  t.Hand(1, {Card(R, CardType::PLUS2), Word(G, "keep")});
  t.Hand(2, {Card(B, CardType::PLUS2), Word(R, "other")});
  // Seat 3 holds cards that match red by colour, but while a chain is open only another draw-two
  // may answer it.
  t.Hand(3, {Word(R, "a"), Card(R, CardType::STOP)});
  t.Hand(0, {Word(Y, "b")});
  t.Turn(1, Word(R, "cat"));
  ASSERT_TRUE(t.table.RunUntil([&] { return t.table.laidBy.size() == 2; }, 20));
  EXPECT_EQ(t.table.laidBy, (std::vector<int>{1, 2}));
  t.table.Advance(0.5);
  // Two cards laid make 2 + 2 = 4 owed, and seat 3 goes from 2 cards to 2 + 4 = 6.
  EXPECT_EQ(t.table.plusCount, 4);
  const double owedAt = t.table.now;
  ASSERT_TRUE(t.table.RunUntil([&] { return t.data().currentPlayerIndex == 0; }, 20));
  EXPECT_EQ(t.table.seatDraws, (std::vector<int>{3, 3, 3, 3}));
  EXPECT_EQ(t.HandSize(3), 6u);
  EXPECT_LT(t.table.now - owedAt, 2.2) << "no thinking delay: four flights and the closing pause";
  EXPECT_FALSE(t.table.countdownRunning[3]);
  EXPECT_EQ(t.table.plusCount, 0);
  EXPECT_EQ(t.data().plusCardCount, 0);
  EXPECT_EQ(t.data().currentPlayCardType, PlayCardType::NormalCardType);
  EXPECT_EQ(t.table.laidBy.size(), 2u) << "seat 3 lost its turn";
}

TEST(Turns, ComputerColourChoiceTakesTheColourItHoldsMostOfWithTiesInTableOrder) {
  // Blue comes first in this hand and ties 2 to 2 with yellow, so hand order does not decide the
  // tie.
  EXPECT_EQ(ChangeColorTypePlay::GetMostCommonColor({Word(B, "a"), Word(B, "b"), Word(Y, "c"), Word(Y, "d")}), Y);
  EXPECT_EQ(ChangeColorTypePlay::GetMostCommonColor({}), R);
  EXPECT_EQ(ChangeColorTypePlay::GetMostCommonColor({Word(G, "a"), Card(G, CardType::COLOR_CHANGE), Word(B, "c")}), G);

  LaidTable t;
  // On a green centre the colour change is the one legal card. Once it is laid, two blue and two
  // yellow remain, and the tie goes to yellow.
  t.Hand(2, {Card(R, CardType::COLOR_CHANGE), Word(B, "a"), Word(B, "b"), Word(Y, "c"), Word(Y, "d")});
  t.Turn(2, Word(G, "cat"));
  ASSERT_TRUE(t.table.RunUntil([&] { return t.table.colourChoiceSeat == 2; }, 10));
  ASSERT_TRUE(t.table.RunUntil([&] { return t.data().currentPlayerIndex == 3; }, 10));
  EXPECT_EQ(t.data().currentWordData->cardColorType, Y);
  EXPECT_EQ(t.table.colourChoiceSeat, -1);
}

// ---- the user's turn ----

TEST(UserTurn, PlayableCardsAreRaisedAnIllegalCardIsRefusedAndTheTurnGoesOn) {
  LaidTable t;
  t.Hand(0, {Word(B, "dog"), Word(R, "pig"), Word(G, "cat")});
  t.Turn(0, Word(R, "cat"));
  ASSERT_TRUE(t.table.userTurnOffered);
  // The pig matches by colour and the cat by word; the dog matches by neither.
  EXPECT_EQ(t.table.lastOffer.raised, (std::vector<int>{1, 2}));
  EXPECT_TRUE(t.table.lastOffer.canDraw);
  t.table.engine.UserPlayCard(0);
  EXPECT_EQ(t.table.toasts, std::vector<std::string>{"您出的牌不符合规则！"});
  EXPECT_EQ(t.HandSize(0), 3u);
  // A refused card leaves the countdown running and the hand unchanged, so index 2 below is still
  // the green cat.
  EXPECT_TRUE(t.table.countdownRunning[0]);
  t.table.engine.UserPlayCard(2);
  EXPECT_EQ(t.HandSize(0), 2u);
  EXPECT_EQ(t.data().currentWordData->cardColorType, G);
  EXPECT_FALSE(t.table.countdownRunning[0]);
  t.table.engine.UserPlayCard(1);  // a second tap after the play does nothing
  EXPECT_EQ(t.HandSize(0), 2u);
}

TEST(UserTurn, ATapAndTheCountdownRunningOutTogetherGiveOnePlay) {
  for (const bool tapFirst : {true, false}) {
    LaidTable t;
    t.Hand(0, {Word(R, "a"), Word(R, "b"), Word(R, "c")});
    // Queued before Turn, the tap stands ahead of the countdown that Turn starts; queued after, it
    // stands behind. Both fall due at 8 s, so the two orders of arrival are tried.
    if (tapFirst) t.table.Delay(8, [&] { t.table.engine.UserPlayCard(0); });
    t.Turn(0, Word(R, "cat"));
    if (!tapFirst) t.table.Delay(8, [&] { t.table.engine.UserPlayCard(0); });
    t.table.Advance(8.01);
    // Three red cards make a second play possible if the first did not close the turn: it would
    // show as a second entry and a hand of 1.
    EXPECT_EQ(t.table.laidBy, std::vector<int>{0}) << tapFirst;
    EXPECT_EQ(t.HandSize(0), 2u);
  }
}

TEST(UserTurn, TheCountdownRunningOutPlaysAsAComputerWouldOrDraws) {
  LaidTable t;
  t.Hand(0, {Word(B, "x"), Word(Y, "y")});
  t.data().wordDataPileList = {Word(G, "drawn")};
  t.Turn(0, Word(R, "cat"));
  // 7.9 s is just short of the 8 s countdown. The next second covers its end and the drawing, with
  // no further thinking time.
  t.table.Advance(7.9);
  EXPECT_TRUE(t.table.seatDraws.empty());
  t.table.Advance(1.0);
  EXPECT_EQ(t.table.seatDraws, std::vector<int>{0});
  EXPECT_EQ(t.HandSize(0), 3u);
}

TEST(UserTurn, ADrawnPlayableCardIsOfferedAloneAndCanBeCancelledOrLeftToTheCountdown) {
  for (const bool cancel : {true, false}) {
    LaidTable t;
    t.Hand(0, {Word(B, "x"), Word(Y, "y")});
    t.data().wordDataPileList = {Word(R, "drawn")};
    t.Turn(0, Word(R, "cat"));
    t.table.engine.UserDrawCard();
    t.table.engine.UserDrawCard();  // a double tap draws once
    ASSERT_TRUE(t.table.RunUntil([&] { return t.table.lastOffer.canPlayOrCancel; }, 5));
    EXPECT_EQ(t.table.seatDraws, std::vector<int>{0});
    // A reference to the live list; the drawn card is looked up by the offered index because its
    // place in the hand is not assumed.
    const auto& hand = t.data().GetHumanPlayerHandData().wordDataList;
    ASSERT_GE(t.table.lastOffer.selected, 0);
    EXPECT_EQ(hand[t.table.lastOffer.selected]->word, "drawn");
    EXPECT_TRUE(t.table.lastOffer.locked);
    const int other = t.table.lastOffer.selected == 0 ? 1 : 0;
    t.table.engine.UserPlayCard(other);  // locked
    EXPECT_TRUE(t.table.laidBy.empty());
    if (cancel) {
      t.table.engine.UserCancel();
      EXPECT_EQ(t.data().currentPlayerIndex, 1);
      EXPECT_EQ(t.HandSize(0), 3u);
    } else {
      // The offer after drawing has a countdown of its own; at its end the drawn card is played,
      // not left in the hand.
      t.table.Advance(8.1);
      EXPECT_EQ(t.table.laidBy, std::vector<int>{0});
      EXPECT_EQ(t.data().currentWordData->word, "drawn");
    }
  }
}

TEST(UserTurn, AColourPickedLateStopsTheCountdownAndIsAppliedOnce) {
  LaidTable t;
  t.Hand(0, {Card(Y, CardType::COLOR_CHANGE), Word(B, "x")});
  t.Turn(0, Word(R, "cat"));
  t.table.engine.UserPlayCard(0);
  // Laying the card and choosing its colour are separate steps, and the choice has its own
  // countdown, so wait for both signs before timing it.
  ASSERT_TRUE(t.table.RunUntil([&] { return t.table.colourChoiceSeat == 0 && t.table.countdownRunning[0]; }, 5));
  t.table.Advance(7.8);
  t.table.engine.UserChooseColour(G);
  t.table.engine.UserChooseColour(B);  // a second click is ignored
  EXPECT_FALSE(t.table.countdownRunning[0]);
  // 7.8 + 0.6 = 8.4 s goes past the 8 s limit, so a countdown still alive would have run out by
  // now.
  t.table.Advance(0.6);
  EXPECT_EQ(t.data().currentWordData->cardColorType, G);
  EXPECT_EQ(t.data().currentPlayerIndex, 1);
  EXPECT_EQ(t.table.colourChoiceSeat, -1);
}

TEST(UserTurn, ADrawTwoChainOffersOnlyDrawTwoCardsAndTheDrawButtonPaysTheSum) {
  LaidTable t;
  // The debt must be in place before the turn starts, since the turn is opened as an answer to a
  // chain.
  t.data().plusCardCount = 4;
  t.Hand(0, {Word(R, "red"), Card(G, CardType::PLUS2)});
  t.Turn(0, Card(R, CardType::PLUS2), PlayCardType::PlusNumType);
  ASSERT_TRUE(t.table.userTurnOffered);
  EXPECT_EQ(t.table.lastOffer.raised, std::vector<int>{1});
  t.table.engine.UserPlayCard(0);
  EXPECT_EQ(t.table.toasts.size(), 1u);
  t.table.engine.UserDrawCard();
  ASSERT_TRUE(t.table.RunUntil([&] { return t.data().currentPlayerIndex == 1; }, 10));
  EXPECT_EQ(t.HandSize(0), 6u);
  EXPECT_EQ(t.data().plusCardCount, 0);
}

}  // namespace
}  // namespace card_test
