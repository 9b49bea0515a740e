/*
 * Builds a shuffled pile of two-sided cards, deals from it without end and keeps the seats' scores
 * and results. DrawCard walks wordDataPileList with cardPointer, so the two must change together.
 * The results run in a fixed order: the ranked list needs its ranks before
 * SetPlayerHandGemsSuccess, and that must run before GetHumanPlayerHandGemsSuccess has anything to
 * report.
 */
#include "games/fishing/word_fishing_table_data.h"

#include "shell/log/log_manager.h"
#include "shell/table/table_gems.h"
#include "words/element_word_fields.h"
#include "words/list_utils.h"

namespace ScenesScripts::WordFishingScene::Data {

using Tools::ListUtils;

WordFishingData WordFishingTableData::CardOf(const ScenesScripts::PublicServer::Element& element) {
  WordFishingData card;
  ScenesScripts::Public::CopyElementWordFields(element, card);
  return card;
}

std::vector<WordFishingData> WordFishingTableData::BuildPile(const std::vector<WordFishingData>& cards,
                                                           int numberToExtract, int copyNum) {
  const std::vector<WordFishingData> entries = ListUtils::ExtractData(cards, numberToExtract);
  std::vector<WordFishingData> deck;
  // Each entry goes in twice, once per side; `card` is a copy, so SetSide leaves `entries` alone.
  // With 5 entries and copyNum 2 the pile has 5 x 2 x 2 = 20 cards.
  for (bool isWord : {true, false}) {
    for (WordFishingData card : entries) {
      card.SetSide(isWord);
      deck.push_back(card);
    }
  }
  std::vector<WordFishingData> pile;
  for (int k = 0; k < copyNum; ++k) pile.insert(pile.end(), deck.begin(), deck.end());
  ListUtils::Shuffle(pile);
  return pile;
}

WordFishingData WordFishingTableData::DrawCard() {
  // Must come before the wrap below, which would otherwise set the pointer to 0 and index an empty
  // list.
  if (wordDataPileList.empty()) {
    Tools::LogManager::LogError("钓金币：牌堆是空的，不能抽牌");
    return {};
  }
  // With 20 cards the pointer stands at 20 after the twentieth draw; the next draw reshuffles and
  // takes index 0.
  if (cardPointer >= static_cast<int>(wordDataPileList.size())) {
    ListUtils::Shuffle(wordDataPileList);
    cardPointer = 0;
  }
  WordFishingData card = wordDataPileList[cardPointer].copy();
  card.score = ListUtils::Range(1, 5);
  ++cardPointer;
  return card;
}

void WordFishingTableData::InitSeats(const std::vector<ScenesScripts::Public::SeatNameAvatar>& namesAndAvatars) {
  wordFishingPlayerHandDataList.clear();
  for (int index = 0; index < playerCount && index < static_cast<int>(namesAndAvatars.size()); ++index) {
    WordFishingPlayerHandData seat;
    seat.nickName = namesAndAvatars[index].name;
    seat.headImageStr = namesAndAvatars[index].avatar;
    seat.isHumanSelf = index == 0;
    seat.playerIndex = index;
    wordFishingPlayerHandDataList.push_back(seat);
  }
}

std::vector<int> WordFishingTableData::Scores() const {
  std::vector<int> scores;
  for (const auto& seat : wordFishingPlayerHandDataList) scores.push_back(seat.score);
  return scores;
}

bool WordFishingTableData::IsGameOver() const {
  // A score can jump past the limit, such as 48 + 5 = 53 with a limit of 50, hence >= and not ==.
  for (const auto& seat : wordFishingPlayerHandDataList)
    if (seat.score >= maxScore) return true;
  return false;
}

void WordFishingTableData::SetPlayerHandGemsSuccess() {
  for (auto& ranked : sortedWordFishingPlayerHandDataList) {
    ranked.gems = ScenesScripts::Public::TableGems::GemsForRank(ranked.rank);
    ranked.isSuccess = ScenesScripts::Public::TableGems::IsSuccessRank(ranked.rank);
    // The ranked list holds its own seat objects, perhaps in another order, so results are carried
    // back by playerIndex, not by position.
    for (auto& seat : wordFishingPlayerHandDataList) {
      if (seat.playerIndex != ranked.playerIndex) continue;
      seat.rank = ranked.rank;
      seat.gems = ranked.gems;
      seat.isSuccess = ranked.isSuccess;
    }
  }
}

std::pair<int, bool> WordFishingTableData::GetHumanPlayerHandGemsSuccess() const {
  for (const auto& seat : sortedWordFishingPlayerHandDataList)
    if (seat.isHumanSelf) return {seat.gems, seat.isSuccess};
  // No human seat in the ranked list, as before any ranking: no gems and no success.
  return {0, false};
}

}  // namespace ScenesScripts::WordFishingScene::Data
