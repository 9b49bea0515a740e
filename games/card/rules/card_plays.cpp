/*
 * Decides what a seat does in an ordinary, drawn-card, skip, colour-change or draw-two turn. A
 * computer seat acts directly, while the user is offered controls and then a tap or the automatic
 * play claims the open turn through the shared context, so that one action alone goes through.
 * Automatic play for the user ends in the same choice a computer seat makes. A turn finishes by
 * laying a card, drawing, or passing on, and the next one reads its seat and kind from the shared
 * table data.
 */
#include "games/card/rules/card_plays.h"

#include <algorithm>
#include <array>

#include "words/card_selector.h"

namespace ScenesScripts::WordQuimbleScene::Rules {

using ScenesScripts::Public::CardColorType;
using ScenesScripts::Public::CardColorTypeUtils;
using ScenesScripts::Public::CardType;
using ScenesScripts::Public::WordDataList;

namespace {

// The computer's choice among `valid` (positions in hand order), laid at once.
int ChooseFrom(const WordDataList& hand, const WordDataList& valid, const std::vector<int>& positions) {
  const int pick = Tools::CardSelector::SelectCardIndex(hand, valid);
  // The pick is an index into the valid cards, so it is mapped back to a hand position: with
  // positions {1, 4}, pick 1 gives 4. -1 means nothing was picked.
  return pick < 0 ? -1 : positions[pick];
}

}  // namespace

// ---- ordinary turn ----

void NormalCardTypePlay::AIAutoPlayCard() {
  host().StopAllCountdowns();
  const auto& hand = data().GetCurrentPlayerHandData().wordDataList;
  const auto [valid, positions] = GetValidCardsAndIndices(hand, *data().currentWordData);
  if (valid.empty()) {
    AddOneCard();
    return;
  }
  LayCard(ChooseFrom(hand, valid, positions));
}

void NormalCardTypePlay::HumanManualPlayCard() {
  UserTurnOffer offer;
  offer.canDraw = true;
  offer.raised = GetValidCardsAndIndices(data().GetHumanPlayerHandData().wordDataList, *data().currentWordData).second;
  host().OfferUserTurn(offer);
}

void NormalCardTypePlay::HumanAutoPlayCard() {
  // Claiming first makes a tap that arrives later do nothing; if the user was quicker, this
  // returns without playing.
  if (!context_.TakeUserTurn(userTurn_)) return;
  host().EndUserTurn();
  AIAutoPlayCard();
}

void NormalCardTypePlay::UserPlayCard(int handIndex) {
  if (!context_.IsUserTurnOpen() || data().currentPlayerIndex != 0) return;
  const auto& hand = data().GetHumanPlayerHandData().wordDataList;
  if (handIndex < 0 || handIndex >= static_cast<int>(hand.size())) return;
  // Legality is tested before the turn is claimed, so an illegal tap only shows the toast and
  // leaves the turn open and the countdown running.
  if (!hand[handIndex]->IsPlayable(*data().currentWordData)) {
    host().ShowToast(IllegalCardToast);
    return;
  }
  context_.TakeUserTurn(userTurn_);
  host().StopAllCountdowns();
  LayCard(handIndex);
}

void NormalCardTypePlay::UserDrawCard() {
  if (!context_.TakeUserTurn(userTurn_)) return;
  SetHumanCancelAll();
  AddOneCard();
}

void NormalCardTypePlay::AddOneCard() {
  AddMultipleCards(1, [this](WordDataList drawn) {
    // The list is empty when nothing was left to draw, so that is tested before looking at the
    // front card.
    if (!drawn.empty() && drawn.front()->IsPlayable(*data().currentWordData)) {
      data().drawCardWordData = drawn.front();
      // The current seat is left unchanged here, so the next turn goes to the same seat as a
      // drawn-card turn.
      data().currentPlayCardType = PlayCardType::DrawCardPlayCardType;
    } else {
      data().SetNextPlayer();
    }
    if (context_.nextCallback) context_.nextCallback();
  });
}

// ---- a drawn card ----

void DrawCardPlayCardTypePlay::StartPreparation() {
  // A drawn card leaves little to think about, so the wait is shorter than the default 2 to 3
  // seconds.
  waitTimeMin = 0.5f;
  waitTimeMax = 1;
}

int DrawCardPlayCardTypePlay::DrawnCardIndex() {
  const auto& hand = data().GetCurrentPlayerHandData().wordDataList;
  // Compares pointers, not contents, so it finds the very card that was drawn and not another with
  // the same word and colour. -1 means it is not in the hand.
  const auto it = std::find(hand.begin(), hand.end(), data().drawCardWordData);
  return it == hand.end() ? -1 : static_cast<int>(it - hand.begin());
}

void DrawCardPlayCardTypePlay::AIAutoPlayCard() {
  host().StopAllCountdowns();
  const int index = DrawnCardIndex();
  if (index < 0) {
    PassToNextSeat();
    return;
  }
  LayCard(index);
}

void DrawCardPlayCardTypePlay::HumanManualPlayCard() {
  UserTurnOffer offer;
  offer.selected = DrawnCardIndex();
  offer.canPlayOrCancel = true;
  offer.locked = true;
  host().OfferUserTurn(offer);
}

void DrawCardPlayCardTypePlay::HumanAutoPlayCard() {
  if (!context_.TakeUserTurn(userTurn_)) return;
  host().EndUserTurn();
  AIAutoPlayCard();
}

void DrawCardPlayCardTypePlay::UserPlayCard(int handIndex) {
  // Only the drawn card may be played; the rest of the hand is locked.
  if (handIndex != DrawnCardIndex()) return;
  PlayCardCommon();
}

void DrawCardPlayCardTypePlay::PlayCardCommon() {
  // From here the turn is used up, so a drawn card that cannot be found must still pass the turn
  // on, or play would stop.
  if (!context_.TakeUserTurn(userTurn_)) return;
  host().StopAllCountdowns();
  host().EndUserTurn();
  const int index = DrawnCardIndex();
  if (index < 0) {
    PassToNextSeat();
    return;
  }
  LayCard(index);
}

// The drawn card is already in the hand, so keeping it needs nothing more than giving up the turn.
void DrawCardPlayCardTypePlay::UserCancel() {
  if (!context_.TakeUserTurn(userTurn_)) return;
  SetHumanCancelAll();
  PassToNextSeat();
}

// ---- skip ----

void StopCardTypePlay::PlayCard() {
  // Replaces the common turn entirely, so the skipped seat gets no thinking delay, countdown or
  // controls. The seat is captured so that the mark is removed from the seat it was shown on.
  const int seat = data().currentPlayerIndex;
  host().OnSkip(seat, true);
  host().Delay(SkipMarkTime, [this, seat] {
    host().OnSkip(seat, false);
    PassToNextSeat();
  });
}

// ---- colour change ----

void ChangeColorTypePlay::StartPreparation() {
  waitTimeMin = 1;
  waitTimeMax = 1.5f;
  host().ShowColourChoice(data().currentPlayerIndex);
}

CardColorType ChangeColorTypePlay::GetMostCommonColor(const WordDataList& allWordCards) {
  // Special cards count too. With counts 2, 3, 3, 0 the second colour wins, because a later one
  // must be strictly greater; an empty hand gives the first colour.
  std::array<int, 4> counts{};
  for (const auto& card : allWordCards)
    for (std::size_t c = 0; c < counts.size(); ++c)
      if (card->cardColorType == CardColorTypeUtils::CardColorTypes[c]) ++counts[c];
  std::size_t best = 0;
  for (std::size_t c = 1; c < counts.size(); ++c)
    if (counts[c] > counts[best]) best = c;
  return CardColorTypeUtils::CardColorTypes[best];
}

void ChangeColorTypePlay::AIAutoPlayCard() {
  host().StopAllCountdowns();
  const CardColorType colour = GetMostCommonColor(data().GetCurrentPlayerHandData().wordDataList);
  host().HideColourChoice();
  ApplyColour(colour);
}

void ChangeColorTypePlay::HumanAutoPlayCard() {
  if (!context_.TakeUserTurn(userTurn_)) return;
  AIAutoPlayCard();
}

void ChangeColorTypePlay::UserChooseColour(CardColorType colour) {
  // The seat is checked before the claim, so a choice made outside the user's own turn does not
  // use the turn up.
  if (data().currentPlayerIndex != 0 || !context_.TakeUserTurn(userTurn_)) return;
  host().StopAllCountdowns();
  // The turn is already claimed and the countdowns stopped, so neither a second tap nor automatic
  // play can choose another colour during this delay.
  host().Delay(DialogCloseDelay, [this, colour] {
    host().HideColourChoice();
    ApplyColour(colour);
  });
}

void ChangeColorTypePlay::ApplyColour(CardColorType colour) {
  host().OnCentreColour(colour);
  // The colour is stored on the centre card itself, which later turns match against, so it must be
  // set before the turn passes.
  data().currentWordData->cardColorType = colour;
  PassToNextSeat();
}

// ---- draw-two chain ----

std::pair<WordDataList, std::vector<int>> PlusNumCardTypePlay::GetPlus2CardsAndIndices(const WordDataList& wordDataList) {
  // The two lists run in parallel: draw-two cards at hand positions 0 and 3 give two cards and the
  // positions {0, 3}.
  std::pair<WordDataList, std::vector<int>> result;
  for (int i = 0; i < static_cast<int>(wordDataList.size()); ++i) {
    if (wordDataList[i]->cardtype == CardType::PLUS2) {
      result.first.push_back(wordDataList[i]);
      result.second.push_back(i);
    }
  }
  return result;
}

void PlusNumCardTypePlay::PlayCard() {
  // Without a draw-two card there is nothing to decide, so the seat, the user's included, draws at
  // once with no wait or offer.
  if (GetPlus2CardsAndIndices(data().GetCurrentPlayerHandData().wordDataList).first.empty()) {
    AddMultiNumCard();
    return;
  }
  BaseCardPlay::PlayCard();
}

void PlusNumCardTypePlay::AIAutoPlayCard() {
  host().StopAllCountdowns();
  const auto& hand = data().GetCurrentPlayerHandData().wordDataList;
  const auto [plus2, positions] = GetPlus2CardsAndIndices(hand);
  // -1 covers both an empty list and a selector that picks nothing; either way the seat draws what
  // it owes.
  const int index = plus2.empty() ? -1 : ChooseFrom(hand, plus2, positions);
  if (index < 0) {
    AddMultiNumCard();
    return;
  }
  LayCard(index);
}

void PlusNumCardTypePlay::HumanManualPlayCard() {
  UserTurnOffer offer;
  offer.canDraw = true;
  offer.raised = GetPlus2CardsAndIndices(data().GetHumanPlayerHandData().wordDataList).second;
  host().OfferUserTurn(offer);
}

void PlusNumCardTypePlay::HumanAutoPlayCard() {
  if (!context_.TakeUserTurn(userTurn_)) return;
  host().EndUserTurn();
  AIAutoPlayCard();
}

void PlusNumCardTypePlay::UserPlayCard(int handIndex) {
  if (!context_.IsUserTurnOpen() || data().currentPlayerIndex != 0) return;
  const auto& hand = data().GetHumanPlayerHandData().wordDataList;
  if (handIndex < 0 || handIndex >= static_cast<int>(hand.size())) return;
  // Only the kind matters here: a draw-two card of any colour continues the chain, and a card
  // matching the centre in another way is refused.
  if (hand[handIndex]->cardtype != CardType::PLUS2) {
    host().ShowToast(IllegalCardToast);
    return;
  }
  context_.TakeUserTurn(userTurn_);
  host().StopAllCountdowns();
  LayCard(handIndex);
}

void PlusNumCardTypePlay::UserDrawCard() {
  if (!context_.TakeUserTurn(userTurn_)) return;
  SetHumanCancelAll();
  AddMultiNumCard();
}

void PlusNumCardTypePlay::AddMultiNumCard() {
  // With a count of 4 the seat draws up to four cards and then loses its turn. The count is
  // cleared only once drawing is done, and even if the cards ran out, so the debt does not reach
  // the next seat.
  AddMultipleCards(data().plusCardCount, [this](WordDataList) {
    data().plusCardCount = 0;
    host().OnPlusCount(0);
    PassToNextSeat();
  });
}

}  // namespace ScenesScripts::WordQuimbleScene::Rules
