// The deck, drawing and the first centre card.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tests/games/card/card_test_table.h"

namespace card_test {
namespace {

// Checks the deck built from a level's words, the drawing of its cards and the search for the
// first centre card. LoadAllData turns words into shared card objects; CardTableData reads its
// pile through cardPointer, and cards go from there to hands or to the centre, then to the
// discards once covered. Most tests work on these structures directly, while the dealing test runs
// a VirtualCardTable up to its first turn. The composition, recycling and dealing tests seed the
// shared random generator first, so that their results repeat.
struct DeckCase {
  int words;
  bool questions;
  std::size_t deckSize;
  int copiesPerWordAndColour;
};

class DeckComposition : public ::testing::TestWithParam<DeckCase> {};

TEST_P(DeckComposition, HoldsEveryWordInEveryColourAndEightSpecialCardsOfEachKindAndColour) {
  const DeckCase c = GetParam();
  Tools::ListUtils::random.seed(3);
  const CardDeck deck = CardDeck::LoadAllData(Words(c.words), c.questions);
  ASSERT_EQ(deck.deck.size(), c.deckSize);
  ASSERT_EQ(deck.wordRecords.size(), 20u);
  std::map<std::string, int> records;
  for (const auto& record : deck.wordRecords) ++records[record->word];
  EXPECT_EQ(records.size(), static_cast<std::size_t>(std::min(c.words, 20)));
  // There are 20 records whatever the number of words: 30 words are cut to 20 used once, while 5
  // words appear 20 / 5 = 4 times each.
  for (const auto& [word, n] : records) EXPECT_EQ(n, 20 / std::min(c.words, 20)) << word;

  std::map<std::pair<std::string, CardColorType>, int> words;
  std::map<std::pair<CardType, CardColorType>, int> specials;
  std::set<const WordData*> objects;
  for (const auto& card : deck.deck) {
    objects.insert(card.get());
    if (card->cardtype == CardType::NORMAL_WORD)
      ++words[{card->word, card->cardColorType}];
    else
      ++specials[{card->cardtype, card->cardColorType}];
  }
  // Comparing raw pointers finds an object that was put in twice. A shared object would change
  // everywhere at once when a colour-change card takes its chosen colour.
  EXPECT_EQ(objects.size(), deck.deck.size()) << "every card is its own object";
  EXPECT_EQ(words.size(), records.size() * 4);
  for (const auto& [key, n] : words) EXPECT_EQ(n, c.copiesPerWordAndColour) << key.first;
  for (const auto type : {CardType::REVERSE, CardType::PLUS2, CardType::STOP, CardType::COLOR_CHANGE})
    for (const auto colour : {R, Y, B, G}) EXPECT_EQ((specials[{type, colour}]), 8);
  for (const auto colour : {R, Y, B, G}) EXPECT_EQ((specials[{CardType::QUESTION, colour}]), c.questions ? 18 : 0);
}

// With 20 records the word cards number 20 * 4 colours * 4 copies = 320, the four other special
// kinds 4 * 4 * 8 = 128 and the question cards 4 * 18 = 72: 520 with questions, 448 without. Five
// words still fill 320 places, so each has 16 copies per colour.
INSTANTIATE_TEST_SUITE_P(Levels, DeckComposition,
                         ::testing::Values(DeckCase{20, true, 520, 4}, DeckCase{30, true, 520, 4},
                                           DeckCase{20, false, 448, 4}, DeckCase{5, true, 520, 16}));

TEST(CardDeck, ALevelWithoutWordsGivesNoDeckAndNoGame) {
  // Without words even the special and question cards are left out, so Start has nothing to deal
  // and returns false.
  const CardDeck deck = CardDeck::LoadAllData({}, true);
  EXPECT_TRUE(deck.deck.empty());
  VirtualCardTable table;
  EXPECT_FALSE(table.Start({}));
  table.Advance(10);
  EXPECT_TRUE(table.engine.data.playerHandDataList.at(0)->wordDataList.empty());
}

TEST(CardDrawing, PastTheEndOnlyTheDiscardsAreShuffledBackAndHeldCardsStayPut) {
  Tools::ListUtils::random.seed(11);
  CardTableData data;
  data.InitData({});
  for (int i = 0; i < 6; ++i) data.wordDataPileList.push_back(Word(R, "w" + std::to_string(i)));
  // Two cards go to a hand, one to the centre, three are laid and covered in turn.
  data.playerHandDataList[1]->wordDataList = {data.DrawCard(), data.DrawCard()};
  // Each new centre card sends the former one to the discards: w2, w3 and w4 end there, w5 stays
  // in the centre, and the pile of six is used up.
  for (int i = 0; i < 4; ++i) data.SetCentreCard(data.DrawCard());
  ASSERT_EQ(data.discardPileList.size(), 3u);
  const auto held = data.playerHandDataList[1]->wordDataList;
  std::set<WordDataPtr> drawn;
  // The pile is spent, so these draws come from the reshuffled discards. Their order is random,
  // hence the set: three different cards must appear, in whatever order.
  for (int i = 0; i < 3; ++i) {
    auto card = data.DrawCard();
    ASSERT_TRUE(card);
    EXPECT_NE(card, data.currentWordData);
    EXPECT_TRUE(std::find(held.begin(), held.end(), card) == held.end()) << "a held card was drawn again";
    drawn.insert(card);
  }
  EXPECT_EQ(drawn.size(), 3u);
  EXPECT_EQ(data.DrawCard(), nullptr) << "nothing left: every other card is held or in the centre";
  EXPECT_EQ(data.playerHandDataList[1]->wordDataList, held);
}

TEST(CardDrawing, AColourChangeCardKeepsItsColourOnlyWhileInPlay) {
  CardTableData data;
  data.InitData({});
  auto change = Card(B, CardType::COLOR_CHANGE);
  auto held = Card(B, CardType::COLOR_CHANGE);
  data.playerHandDataList[0]->wordDataList = {held};
  data.SetCentreCard(change);
  // The colour is written into the card object itself, so the held card stays blue only because it
  // is a separate object.
  change->cardColorType = R;  // the chosen colour
  EXPECT_EQ(held->cardColorType, B) << "another colour-change card is not recoloured";
}

TEST(FirstCentreCard, SkipsSpecialCardsIntoTheDiscardsAndLeavesHandsAlone) {
  CardTableData data;
  data.InitData({});
  data.wordDataPileList = {Card(R, CardType::STOP), Card(Y, CardType::QUESTION), Word(B, "cat"), Word(G, "dog")};
  data.playerHandDataList[2]->wordDataList = {Word(R, "held")};
  ASSERT_TRUE(data.PlaceFirstCentreCard());
  EXPECT_EQ(data.currentWordData->word, "cat");
  // The stop and question cards are passed at 0 and 1 and cat is taken at 2, which leaves the
  // pointer on dog at 3.
  EXPECT_EQ(data.cardPointer, 3);
  EXPECT_EQ(data.discardPileList.size(), 2u);
  EXPECT_EQ(data.playerHandDataList[2]->wordDataList.size(), 1u);
}

TEST(FirstCentreCard, APileOfSpecialCardsOnlyEndsTheSearch) {
  CardTableData data;
  data.InitData({});
  for (int i = 0; i < 10; ++i) data.wordDataPileList.push_back(Card(R, CardType::REVERSE));
  // A spent pile is refilled from the discards, so a search without a bound would go round these
  // ten cards for ever. It has to give up and leave the centre empty.
  EXPECT_FALSE(data.PlaceFirstCentreCard());
  EXPECT_EQ(data.currentWordData, nullptr);
}

TEST(Dealing, SevenCardsEachAndTheFirstCentreCardIsAWord) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    Tools::ListUtils::random.seed(seed);
    VirtualCardTable table;
    ASSERT_TRUE(table.Start(Words(12), {{"我", "me"}, {"甲", "a"}, {"乙", "b"}, {"丙", "c"}}));
    // Stops as the first turn starts, while each hand still holds just its dealt cards.
    ASSERT_TRUE(table.RunUntil([&] { return table.engine.turnCount > 0; }, 10));
    const auto& data = table.engine.data;
    for (const auto& seat : data.playerHandDataList) EXPECT_EQ(seat->wordDataList.size(), 7u);
    EXPECT_EQ(data.currentWordData->cardtype, CardType::NORMAL_WORD);
    // The pointer counts each card taken from the pile: 4 * 7 dealt, the special cards skipped
    // into the discards, and the centre card. Two skipped cards give 28 + 2 + 1 = 31.
    EXPECT_EQ(static_cast<std::size_t>(data.cardPointer), 28 + data.discardPileList.size() + 1);
    EXPECT_EQ(data.playerHandDataList[0]->nickName, "我");
    EXPECT_EQ(data.playerHandDataList[3]->headImageStr, "c");
    EXPECT_TRUE(table.EveryCardInOnePlace());
  }
}

}  // namespace
}  // namespace card_test
