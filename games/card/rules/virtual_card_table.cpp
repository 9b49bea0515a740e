/*
 * Acts as the table host on simulated time. Delay puts actions into a time-ordered queue and
 * returns; Step takes out one due event, moves the clock to it and runs it, and that action may
 * queue more. Advance, RunUntil and RunToEnd repeat Step, so after Start the deal waits until one
 * of them is called.
 */
#include "games/card/rules/virtual_card_table.h"

#include <algorithm>
#include <unordered_set>

namespace ScenesScripts::WordQuimbleScene::Rules {

using ScenesScripts::Public::WordData;
using ScenesScripts::Public::WordDataPtr;

// The engine is the first member and is built before the queue and the records, so its constructor
// may keep the host reference but not call the host.
VirtualCardTable::VirtualCardTable(CardGameSettings settings) : engine(*this, std::move(settings)) {}

bool VirtualCardTable::Start(const std::vector<ScenesScripts::PublicServer::ElementPtr>& elements,
                             const std::vector<std::pair<std::string, std::string>>& namesAndAvatars) {
  CardDeck deck = CardDeck::LoadAllData(elements, engine.settings.isShowQuestionCard);
  deckSize = deck.deck.size();
  if (!engine.LoadInitData(std::move(deck), namesAndAvatars)) return false;
  engine.StartGame();
  return true;
}

bool VirtualCardTable::Step(double until) {
  if (events_.empty() || events_.top().at > until) return false;
  // The top is popped at once, so moving its action out is safe.
  Event event = std::move(const_cast<Event&>(events_.top()));
  // Removed before the action runs, since the action may push events and reorder the queue.
  events_.pop();
  now = std::max(now, event.at);
  event.action();
  return true;
}

void VirtualCardTable::Advance(double seconds) {
  const double until = now + seconds;
  while (Step(until)) {
  }
  // Events queued during the loop run too if due. From 10, Advance(1) runs one at 10.4 and its
  // follow-up at 10.9, leaves one at 11.4, and ends at 11.
  now = until;
}

bool VirtualCardTable::RunUntil(const std::function<bool()>& done, double limit) {
  const double until = now + limit;
  while (!done()) {
    if (!Step(until)) return done();
  }
  return true;
}

bool VirtualCardTable::RunToEnd(double limit) {
  return RunUntil([this] { return gameOverShown; }, limit);
}

bool VirtualCardTable::EveryCardInOnePlace() const {
  const auto& data = engine.data;
  std::unordered_set<const WordData*> seen;
  std::size_t count = 0;
  auto add = [&](const WordDataPtr& card) {
    ++count;
    // Cards are told apart by address; a null or a repeat fails here, and a lost card shows in the
    // final count.
    return card && seen.insert(card.get()).second;
  };
  for (std::size_t i = data.cardPointer; i < data.wordDataPileList.size(); ++i)
    if (!add(data.wordDataPileList[i])) return false;
  for (const auto& seat : data.playerHandDataList)
    for (const auto& card : seat->wordDataList)
      if (!add(card)) return false;
  for (const auto& card : data.discardPileList)
    if (!add(card)) return false;
  if (data.currentWordData && !add(data.currentWordData)) return false;
  return count == deckSize;
}

void VirtualCardTable::Delay(float seconds, std::function<void()> action) {
  // order_ makes events due at the same moment run in the order they were queued.
  events_.push({now + std::max(0.f, seconds), order_++, std::move(action)});
}

void VirtualCardTable::WaitForAudio(float limit, std::function<void()> action) {
  // With audio ending at 12, now 10.5 and limit 1 the wait is 1 second; with now at 13 it is 0.
  Delay(static_cast<float>(std::clamp(audioUntil_ - now, 0.0, static_cast<double>(limit))), std::move(action));
}

void VirtualCardTable::StartCountdown(int seat, float seconds, std::function<void()> onExpire, bool stopOthers) {
  if (stopOthers) StopAllCountdowns();
  const int id = ++countdownId_[seat];
  countdownRunning[seat] = true;
  Delay(seconds, [this, seat, id, onExpire = std::move(onExpire)] {
    // Stopping does not remove the queued event, so a stopped or restarted countdown still arrives
    // here and is recognised by its old id.
    if (countdownId_[seat] != id || !countdownRunning[seat]) return;
    // Cleared before onExpire, which may start a new countdown on this seat.
    countdownRunning[seat] = false;
    if (onExpire) onExpire();
  });
}

void VirtualCardTable::StopCountdown(int seat) {
  ++countdownId_[seat];
  countdownRunning[seat] = false;
}

void VirtualCardTable::StopAllCountdowns() {
  for (int seat = 0; seat < CardTableData::playerCount; ++seat) StopCountdown(seat);
}

void VirtualCardTable::FlyToCentre(int seat, int, const WordDataPtr&, std::function<void()> arrived) {
  laidBy.push_back(seat);
  laidAt.push_back(now);
  Delay(FlightTime, std::move(arrived));
}

void VirtualCardTable::FlyToSeat(int seat, const WordDataPtr&, std::function<void()> arrived) {
  seatDraws.push_back(seat);
  Delay(FlightTime, std::move(arrived));
}

void VirtualCardTable::OnSkip(int seat, bool shown) {
  if (shown) skipped.push_back(seat);
}

void VirtualCardTable::OfferUserTurn(const UserTurnOffer& offer) {
  lastOffer = offer;
  userTurnOffered = true;
  // Queued with no delay, so the callback runs after the code making the offer has returned.
  if (onUserTurn) Delay(0, onUserTurn);
}

void VirtualCardTable::ShowColourChoice(int seat) {
  colourChoiceSeat = seat;
  if (seat == 0 && onColourChoice) Delay(0, onColourChoice);
}

void VirtualCardTable::ShowChoiceQuestion(const Tools::Quiz& quiz) {
  lastQuiz = quiz;
  questionShown = true;
  // Results of the previous question are cleared, so what a test reads belongs to this quiz.
  shownChoiceAnswers.clear();
  revealedWrongOptions.clear();
  revealedCorrectOption = -1;
  if (onQuestion) Delay(0, onQuestion);
}

void VirtualCardTable::RevealChoice(const std::vector<int>& wrongOptions, int correctOption) {
  revealedWrongOptions = wrongOptions;
  revealedCorrectOption = correctOption;
}

void VirtualCardTable::ShowSpellQuestion(const WordDataPtr&) {
  questionShown = true;
  spellRight.clear();
  spellWrong.clear();
  if (onQuestion) Delay(0, onQuestion);
}

}  // namespace ScenesScripts::WordQuimbleScene::Rules
