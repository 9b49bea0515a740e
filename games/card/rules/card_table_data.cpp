/*
 * Keeps the cards moving between pile, centre and discards, and works out whose turn is next.
 * Drawing advances a pointer through the pile and leaves drawn entries in the vector, so the
 * pointer and the pile must change together.
 */
#include "games/card/rules/card_table_data.h"

#include "words/list_utils.h"

namespace ScenesScripts::WordQuimbleScene::Rules {

using ScenesScripts::Public::CardType;
using ScenesScripts::Public::WordDataPtr;

void CardTableData::InitData(const std::vector<std::pair<std::string, std::string>>& namesAndAvatars) {
  playerHandDataList.clear();
  for (int i = 0; i < playerCount; ++i) {
    auto seat = std::make_shared<PlayerHandData>();
    if (i < static_cast<int>(namesAndAvatars.size())) {
      seat->nickName = namesAndAvatars[i].first;
      seat->headImageStr = namesAndAvatars[i].second;
    }
    // Seat 0 is the user; the turn code relies on that index.
    seat->isHumanSelf = i == 0;
    seat->playerIndex = i;
    playerHandDataList.push_back(std::move(seat));
  }
  isClockwise = true;
}

WordDataPtr CardTableData::DrawCard() {
  if (cardPointer >= static_cast<int>(wordDataPileList.size())) {
    if (discardPileList.empty()) return nullptr;
    // Replacing the whole vector also drops the entries already drawn, so cards still in hands do
    // not come back.
    wordDataPileList = std::move(discardPileList);
    discardPileList.clear();
    Tools::ListUtils::Shuffle(wordDataPileList);
    cardPointer = 0;
  }
  return wordDataPileList[cardPointer++];
}

void CardTableData::SetCentreCard(WordDataPtr card) {
  // The centre is null before the first card is placed, so nothing is discarded then.
  if (currentWordData) discardPileList.push_back(std::move(currentWordData));
  currentWordData = std::move(card);
}

// The number of tries is fixed at the start because skipped cards go to the discards, which
// DrawCard reshuffles; without the limit, a pile with no word card would loop forever.
bool CardTableData::PlaceFirstCentreCard() {
  // Every card that can still be drawn is looked at once at most.
  for (int left = CardsLeftToDraw(); left > 0; --left) {
    WordDataPtr card = DrawCard();
    if (!card) break;
    if (card->cardtype == CardType::NORMAL_WORD || card->cardtype == CardType::SENTENCE_CARD) {
      SetCentreCard(std::move(card));
      return true;
    }
    discardPileList.push_back(std::move(card));
  }
  return false;
}

int CardTableData::NextPlayerIndex() const {
  // Adding playerCount - 1 steps back without going negative: from seat 0 of 4, (0 + 3) % 4 = 3.
  return isClockwise ? (currentPlayerIndex + 1) % playerCount : (currentPlayerIndex + playerCount - 1) % playerCount;
}

void CardTableData::SetNextPlayer() { currentPlayerIndex = NextPlayerIndex(); }

}  // namespace ScenesScripts::WordQuimbleScene::Rules
