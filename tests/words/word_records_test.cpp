/*
 * Checks the word and card records: how their display texts are joined, when optional texts count
 * as present, what copying separates, and which card may be played on which. Cards travel as
 * shared pointers, so several lists can refer to one record and see each other's changes, while
 * the copy methods give a detached one. The playing rules are laid out as a table of centre card,
 * played card and expected answer.
 */
#include <gtest/gtest.h>

#include "tests/words/test_cards.h"
#include "words/public_word_data.h"
#include "words/word_data.h"

namespace {

using ScenesScripts::Public::CardColorType;
using ScenesScripts::Public::CardType;
using ScenesScripts::Public::PublicWordData;
using ScenesScripts::Public::WordDataList;
using words_test::Card;

TEST(PublicWordData, TextsJoinAsShown) {
  PublicWordData word;
  word.word = "apple";
  word.part_of_speech = "n.";
  word.meaning = "苹果";
  word.pronunciation = "/ˈæpl/";
  word.sentence1 = "I like apples.";
  word.sentence1Zh = "我喜欢苹果。";
  word.sentence2 = "An apple a day.";
  word.sentence2Zh = "一天一个苹果。";
  EXPECT_EQ(word.GetAllMeaning(), "n.苹果");
  EXPECT_EQ(word.GetAllWordAndPronunciation(), "apple /ˈæpl/");
  // Each sentence is numbered, and its translation follows on a new line indented by two spaces;
  // there is no line break at the end.
  EXPECT_EQ(word.GetSentenceText(), "1、I like apples.\n  我喜欢苹果。\n2、An apple a day.\n  一天一个苹果。");
  EXPECT_TRUE(word.IsHaveSentence());
}

TEST(PublicWordData, RootsAffixesNeedRealText) {
  // Blank text and the exact marker "无" count as no roots or affixes. The marker is compared
  // without trimming, so "无 " with a trailing space counts as real text.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"", false}, {"   ", false}, {"\t\n", false}, {"无", false}, {"无 ", true}, {"un- 不", true}, {"-ful", true}};
  for (const auto& [text, expected] : cases) {
    PublicWordData word;
    word.rootsAffixes = text;
    EXPECT_EQ(word.IsHaveRootsAffixes(), expected) << '"' << text << '"';
    EXPECT_EQ(word.GetRootsAffixesText(), text);
  }
}

TEST(PublicWordData, CopiesAreNewRecords) {
  PublicWordData word;
  word.word = "cat";
  word.segment = 3;
  word.voiceSentence2Zh = "x.mp3";
  const auto copy = word.copy();
  const auto clone = word.Clone();
  // Changing one copy must leave the source alone, and the clone must carry over number and text
  // fields alike.
  copy->word = "dog";
  EXPECT_EQ(word.word, "cat");
  EXPECT_EQ(clone->segment, 3);
  EXPECT_EQ(clone->voiceSentence2Zh, "x.mp3");
}

TEST(WordData, SharedCardChangesEverywhere) {
  const auto card = Card(CardColorType::NoneType, CardType::COLOR_CHANGE);
  WordDataList deck = {card};
  // This copies the pointer, not the card, so deck and hand refer to the same record.
  WordDataList hand = {deck[0]};
  hand[0]->cardColorType = CardColorType::BlueType;  // the colour chosen when it is played
  EXPECT_EQ(deck[0]->cardColorType, CardColorType::BlueType);

  // Unlike the pointer copy above, copy() makes a separate record: recolouring it leaves the card
  // blue, while the type is carried over.
  const auto copy = card->copy();
  copy->cardColorType = CardColorType::RedType;
  EXPECT_EQ(card->cardColorType, CardColorType::BlueType);
  EXPECT_EQ(copy->cardtype, CardType::COLOR_CHANGE);
}

TEST(WordData, DefaultsAndMeaning) {
  ScenesScripts::Public::WordData card;
  EXPECT_EQ(card.cardColorType, CardColorType::NoneType);
  EXPECT_EQ(card.cardtype, CardType::NORMAL_WORD);
  EXPECT_EQ(card.segment, 0);
  card.part_of_speech = "n.";
  card.meaning = "猫";
  EXPECT_EQ(card.GetAllMeaning(), "n.猫");
}

// One row of the table: the card lying in the centre, the card played on it, and whether the move
// is allowed. Rows are filled by position, so the field order must match the order of the values
// in the table.
struct PlayableCase {
  CardType centreType;
  CardColorType centreColor;
  std::string centreWord;
  CardType cardType;
  CardColorType cardColor;
  std::string cardWord;
  bool playable;
};

// A match in colour is enough, and so is the same word, compared with case: "cat" goes on "cat" of
// another colour but "Cat" does not. Action cards of the same type match across colours. A
// colour-change card in the centre counts as the colour it now carries, so after blue a blue word
// fits and a red one doesn't. On a card back even an equal colour fails, yet a colour-change card
// is accepted.
TEST(WordData, IsPlayableOnTheCentreCard) {
  constexpr auto R = CardColorType::RedType;
  constexpr auto B = CardColorType::BlueType;
  const std::vector<PlayableCase> cases = {
      {CardType::NORMAL_WORD, R, "cat", CardType::NORMAL_WORD, R, "dog", true},
      {CardType::NORMAL_WORD, R, "cat", CardType::NORMAL_WORD, B, "cat", true},
      {CardType::NORMAL_WORD, R, "cat", CardType::NORMAL_WORD, B, "Cat", false},
      {CardType::NORMAL_WORD, R, "cat", CardType::STOP, B, "", false},
      {CardType::SENTENCE_CARD, R, "I am", CardType::SENTENCE_CARD, B, "I am", true},
      {CardType::PLUS2, R, "", CardType::PLUS2, B, "", true},
      {CardType::PLUS2, R, "", CardType::STOP, B, "", false},
      {CardType::STOP, R, "", CardType::STOP, B, "", true},
      {CardType::REVERSE, R, "", CardType::REVERSE, B, "", true},
      {CardType::REVERSE, R, "", CardType::NORMAL_WORD, R, "cat", true},
      {CardType::QUESTION, R, "", CardType::QUESTION, B, "", true},
      {CardType::COLOR_CHANGE, B, "", CardType::COLOR_CHANGE, R, "", true},
      {CardType::COLOR_CHANGE, B, "", CardType::NORMAL_WORD, B, "cat", true},
      {CardType::COLOR_CHANGE, B, "", CardType::NORMAL_WORD, R, "cat", false},
      {CardType::CARD_BACK, R, "", CardType::NORMAL_WORD, R, "cat", false},
      {CardType::CARD_BACK, R, "", CardType::COLOR_CHANGE, R, "", true},
  };
  for (const auto& c : cases) {
    const auto centre = Card(c.centreColor, c.centreType, c.centreWord);
    const auto card = Card(c.cardColor, c.cardType, c.cardWord);
    // The call is made on the played card with the centre card as argument; the two are not
    // interchangeable, as the card-back rows show.
    EXPECT_EQ(card->IsPlayable(*centre), c.playable)
        << ToString(c.cardType) << " " << ToString(c.cardColor) << " on " << ToString(c.centreType) << " "
        << ToString(c.centreColor);
  }
}

}  // namespace
