/*
 * Joins the turn engine to the scene. The engine is built with this object and calls it to show
 * flights, countdowns, dialogs and sounds, which are forwarded to controllers found through their
 * Instance pointers. The user's taps travel the other way, through callbacks set here that call
 * the engine. Seat 0 is the user throughout and gets real card views and dialogs, while other
 * seats get simpler displays. turnEngine_ owns the engine, and the callbacks carry a plain pointer
 * to it.
 */
#include "games/card/scene/play_card_manager.h"

#include "engine/core/time.h"
#include "games/card/scene/answer_question_spell_controller.h"
#include "games/card/scene/card_flight_controllers.h"
#include "games/card/scene/center_card_parent_controller.h"
#include "games/card/scene/change_color_dialog_controller.h"
#include "games/card/scene/choice_answer_dialog_controller.h"
#include "games/card/scene/human_player_hand_card_controller.h"
#include "games/card/scene/main_game_manager.h"
#include "games/card/scene/player_head_name_script.h"
#include "games/card/scene/table_marks_controllers.h"
#include "shell/audio/audio_manager.h"
#include "shell/motion/delay_utils.h"
#include "shell/overlay/toast_manager.h"
#include "shell/table/table_progress_bars_controller.h"
#include "shell/table/table_seats_controller.h"

namespace ScenesScripts::WordQuimbleScene::Manager {

using Controllers::AllPlayerMoveToCenterController;
using Controllers::AllPlayerMoveToHandController;
using Controllers::AnswerQuestionSpellController;
using Controllers::CenterCardParentController;
using Controllers::ChangeColorDialogController;
using Controllers::ChangeColorOtherAIDialogController;
using Controllers::ChoiceAnswerDialogController;
using Controllers::HumanPlayerHandCardController;
using Controllers::PlusNumController;
using Controllers::ReverseDeckController;
using ScenesScripts::Public::AudioManager;
using ScenesScripts::Public::TableProgressBarsController;
using ScenesScripts::Public::TableSeatsController;
using ScenesScripts::Public::WordDataPtr;

void PlayCardManager::Awake() { Instance = this; }

void PlayCardManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// Waits still running from the last game are stopped before its engine is destroyed, because their
// actions may refer to it. The returned reference is good until the next call.
Rules::CardTurnEngine& PlayCardManager::NewGame(Rules::CardGameSettings settings) {
  StopAllCoroutines();
  turnEngine_ = std::make_unique<Rules::CardTurnEngine>(*this, std::move(settings));
  return *turnEngine_;
}

void PlayCardManager::Delay(float seconds, std::function<void()> action) {
  Tools::DelayUtils::WaitForSeconds(this, seconds, std::move(action));
}

// Checks once per frame and runs the action when the sound ends, when `limit` seconds have passed,
// or when there is no AudioManager. With frames of 0.25 s and a limit of 1, that is four frames at
// most. The action is taken by value because the coroutine outlives the call that started it; a
// reference would be left dangling.
engine::Routine PlayCardManager::AudioWait(float limit, std::function<void()> action) {
  float waited = 0;
  while (AudioManager::Instance && AudioManager::Instance->isPlaying && waited < limit) {
    waited += engine::Time::deltaTime;
    co_await engine::NextFrame();
  }
  if (action) action();
}

void PlayCardManager::WaitForAudio(float limit, std::function<void()> action) {
  StartCoroutine(AudioWait(limit, std::move(action)));
}

// `stopOthers` chooses between one running bar and several side by side, as when more than one
// seat is timed at once. Without the bars controller nothing is timed and onExpire is not called.
void PlayCardManager::StartCountdown(int seat, float seconds, std::function<void()> onExpire, bool stopOthers) {
  auto* bars = TableProgressBarsController::Instance;
  if (!bars) return;
  if (stopOthers)
    bars->SetProgressBars(seat, seconds, std::move(onExpire));
  else
    bars->SetProgressBarsNotStop(seat, seconds, std::move(onExpire));
}

void PlayCardManager::StopCountdown(int seat) {
  if (auto* bars = TableProgressBarsController::Instance) bars->StopProgressBars(seat);
}

void PlayCardManager::StopAllCountdowns() {
  if (auto* bars = TableProgressBarsController::Instance) bars->StopAllProgressBars();
}

void PlayCardManager::FlyToCentre(int seat, int handIndex, const WordDataPtr& card, std::function<void()> arrived) {
  auto* flights = AllPlayerMoveToCenterController::Instance;
  // The engine learns that a card has landed only through `arrived`, so it is called even when
  // there is nothing to animate. An empty function is tested first, since calling one throws.
  if (!flights) {
    if (arrived) arrived();
    return;
  }
  // The user's card is identified by its place in the hand, another seat's by the seat and the
  // card data.
  if (seat == 0)
    flights->MoveToCenterDeckHumanSelf(handIndex, std::move(arrived));
  else
    flights->MoveToCenterDeckNotHumanSelf(seat, card, std::move(arrived));
}

// The flight is told only the seat, so the card drawn is not passed on to it. As in FlyToCentre,
// `arrived` still runs when the controller is absent.
void PlayCardManager::FlyToSeat(int seat, const WordDataPtr&, std::function<void()> arrived) {
  if (auto* flights = AllPlayerMoveToHandController::Instance)
    flights->MoveToHand(seat, std::move(arrived));
  else if (arrived)
    arrived();
}

// Only the user's hand is made of card views here; the other seats show a number, which
// OnHandsChanged refreshes.
void PlayCardManager::OnCardDealt(int seat, const WordDataPtr& card) {
  if (seat == 0 && HumanPlayerHandCardController::Instance) HumanPlayerHandCardController::Instance->AddCard(card);
}

void PlayCardManager::OnCentreCard(const WordDataPtr& card) {
  if (CenterCardParentController::Instance) CenterCardParentController::Instance->PlaceCardsToCenter(card);
}

// Brings the display in line with the engine's data as a whole, so it can be called after any
// change, whatever it was. Before the first NewGame there is no data to show.
void PlayCardManager::OnHandsChanged() {
  if (!turnEngine_) return;
  auto& data = turnEngine_->data;
  if (HumanPlayerHandCardController::Instance)
    HumanPlayerHandCardController::Instance->SortChildrenDataList(data.GetHumanPlayerHandData().wordDataList);
  if (auto* seats = TableSeatsController::Instance)
    for (const auto& seat : data.playerHandDataList)
      seats->SetCount(seat->playerIndex, static_cast<int>(seat->wordDataList.size()));
}

void PlayCardManager::OnCurrentSeat(int seat) {
  if (auto* seats = TableSeatsController::Instance) seats->SetAvatarCurrentOrNormal(seat);
}

void PlayCardManager::OnSkip(int seat, bool shown) {
  auto* seats = TableSeatsController::Instance;
  // The cast gives null for an empty seat or a panel of another type, and the skip mark is then
  // left out.
  if (auto* panel = seats ? dynamic_cast<ItemScripts::WordQuimble::PlayerHeadNameScript*>(seats->Seat(seat)) : nullptr)
    panel->SetHeadStop(shown);
}

void PlayCardManager::OnDirection(bool clockwise) {
  if (auto* ring = ReverseDeckController::Instance) {
    // The new direction is set before the reversal is shown.
    ring->SetReverseDeck(clockwise);
    ring->ShowReverse();
  }
}

void PlayCardManager::OnPlusCount(int count) {
  auto* badge = PlusNumController::Instance;
  if (!badge) return;
  // The badge is hidden at zero: a count of 4 is displayed, and 0 takes it away.
  if (count > 0)
    badge->SetPlusNumText(count);
  else
    badge->HidePlusNumText();
}

void PlayCardManager::OnCentreColour(ScenesScripts::Public::CardColorType colour) {
  if (CenterCardParentController::Instance) CenterCardParentController::Instance->SetTopCardItemScriptColor(colour);
}

void PlayCardManager::PlayCardSound(const ScenesScripts::Public::WordData& card) {
  AudioManager::PlayCardSoundByType(card, {});
}

void PlayCardManager::PlayWordAudio(const ScenesScripts::Public::WordData& word) {
  AudioManager::PlayCardSoundOnlyWordAudioUrl(word.voiceEn, word.voiceZh);
}

// Over the title: at the bottom it would hide the user's hand.
void PlayCardManager::ShowToast(const std::string& text) {
  ScenesScripts::Public::ToastManager::Toast(text, ScenesScripts::Public::ToastManager::Place::TopBar);
}

// Sets the hand up for the user's choice. It only shows buttons and never hides them; EndUserTurn
// takes them away again.
void PlayCardManager::OfferUserTurn(const Rules::UserTurnOffer& offer) {
  auto* hand = HumanPlayerHandCardController::Instance;
  if (!hand || !turnEngine_) return;
  Rules::CardTurnEngine* game = turnEngine_.get();
  hand->isCanClick = !offer.locked;
  // Only the position goes to the engine, so the views must be in the same order as the engine's
  // hand, which OnHandsChanged sees to.
  hand->playCardAction = [game](int position, const WordDataPtr&) { game->UserPlayCard(position); };
  // A selected card takes precedence over the raised ones: 2 raises the third card twice, while a
  // negative value means none is selected and raises the positions in offer.raised.
  if (offer.selected >= 0)
    hand->SetChildCardIndexDoublePopup(offer.selected);
  else
    hand->SetAllChildCardIndexPopup(offer.raised);
  if (offer.canDraw) hand->ShowDrawCardButton([game] {
    AudioManager::PlayButtonClickSound();
    game->UserDrawCard();
  });
  if (offer.canPlayOrCancel)
    hand->ShowPlayCardCancelButton(
        [game] {
          AudioManager::PlayButtonClickSound();
          // The drawn card's position is asked for when the button is pressed, not when the offer
          // is made, so it is the engine's current one.
          game->UserPlayCard(game->drawCardPlayCardTypePlay.DrawnCardIndex());
        },
        [game] {
          AudioManager::PlayButtonClickSound();
          game->UserCancel();
        });
}

// Undoes what OfferUserTurn set up. Emptying playCardAction cuts card taps off from the engine
// until the next offer, and isCanClick returns to its initial value so that a locked offer does
// not carry over.
void PlayCardManager::EndUserTurn() {
  auto* hand = HumanPlayerHandCardController::Instance;
  if (!hand) return;
  hand->playCardAction = {};
  hand->HideDrawCardButton();
  hand->HidePlayCardCancelButton();
  hand->SetAllNonePopup();
  hand->isCanClick = true;
}

// The user's colour comes back through the dialog's callback. For other seats only a note is
// shown, and nothing returns to the engine from here.
void PlayCardManager::ShowColourChoice(int seat) {
  if (seat == 0) {
    if (auto* dialog = ChangeColorDialogController::Instance) {
      Rules::CardTurnEngine* game = turnEngine_.get();
      dialog->changeColorAction = [game](ScenesScripts::Public::CardColorType colour) {
        AudioManager::PlayButtonClickSound();
        if (game) game->UserChooseColour(colour);
      };
      dialog->ShowChangeColorDialog();
    }
    // Leaves even when the dialog is absent, so the note meant for other seats is not shown for
    // the user.
    return;
  }
  if (auto* note = ChangeColorOtherAIDialogController::Instance) note->ShowDialog(seat);
}

// No seat is given, so both the dialog and the note are closed, whichever was open.
void PlayCardManager::HideColourChoice() {
  if (auto* dialog = ChangeColorDialogController::Instance) dialog->SetHideDialog();
  if (auto* note = ChangeColorOtherAIDialogController::Instance) note->HideDialog();
}

void PlayCardManager::ShowChoiceQuestion(const Tools::Quiz& quiz) {
  auto* dialog = ChoiceAnswerDialogController::Instance;
  if (!dialog) return;
  Rules::CardTurnEngine* game = turnEngine_.get();
  // Set before the dialog opens, so the first click already has somewhere to go.
  dialog->clickCallback = [game](int option) {
    AudioManager::PlayButtonClickSound();
    if (game) game->UserAnswerChoice(option);
  };
  dialog->ShowDialog(quiz);
}

// The seat number is used directly as an index into playerHandDataList, so that list has to stay
// in seat order. Without an engine or with a seat out of range the result is an empty string.
std::string PlayCardManager::AvatarOf(int seat) const {
  if (!turnEngine_ || seat < 0 || seat >= static_cast<int>(turnEngine_->data.playerHandDataList.size())) return "";
  return turnEngine_->data.playerHandDataList[seat]->headImageStr;
}

void PlayCardManager::OnChoiceAnswers(const std::vector<std::pair<int, int>>& seatAndOption) {
  auto* dialog = ChoiceAnswerDialogController::Instance;
  if (!dialog) return;
  std::vector<std::pair<std::string, int>> avatars;
  // Stays at -1 when the user is not among the answers. The pairs (0, 2) and (1, 0) give a
  // selfOption of 2.
  int selfOption = -1;
  for (const auto& [seat, option] : seatAndOption) {
    avatars.emplace_back(AvatarOf(seat), option);
    if (seat == 0) selfOption = option;
  }
  // Clicks are locked before the avatars appear, so the user cannot change an answer once the
  // others' are visible.
  dialog->SetIsCanClick(false);
  dialog->ShowHeadImage(avatars, selfOption);
}

void PlayCardManager::RevealChoice(const std::vector<int>& wrongOptions, int correctOption) {
  if (auto* dialog = ChoiceAnswerDialogController::Instance) dialog->ShowRightErrorIndex(wrongOptions, correctOption);
}

void PlayCardManager::ShowSpellQuestion(const WordDataPtr& word) {
  auto* dialog = AnswerQuestionSpellController::Instance;
  if (!dialog) return;
  Rules::CardTurnEngine* game = turnEngine_.get();
  dialog->answerCallback = [game](bool right) {
    if (game) game->UserAnswerSpelling(right);
  };
  dialog->SetWordData(word);
}

// Judges what the user has entered so far and returns the result directly. The callback is emptied
// first so that the check cannot also report through UserAnswerSpelling and count the answer
// twice. Without a dialog the answer counts as wrong.
bool PlayCardManager::JudgeUserSpelling() {
  auto* dialog = AnswerQuestionSpellController::Instance;
  if (!dialog) return false;
  dialog->answerCallback = {};
  return dialog->CheckAndShowNewUI();
}

void PlayCardManager::OnSpellAnswers(const std::vector<int>& rightSeats, const std::vector<int>& wrongSeats) {
  auto* dialog = AnswerQuestionSpellController::Instance;
  if (!dialog) return;
  std::vector<std::string> right, wrong;
  // A seat AvatarOf does not know still adds an empty entry, so each list stays as long as its
  // list of seats.
  for (const int seat : rightSeats) right.push_back(AvatarOf(seat));
  for (const int seat : wrongSeats) wrong.push_back(AvatarOf(seat));
  dialog->SetRightHeadIconList(right);
  dialog->SetErrorHeadIconList(wrong);
}

// Which kind of question was asked is not recorded here, so both dialogs are closed.
void PlayCardManager::HideQuestion() {
  if (auto* dialog = ChoiceAnswerDialogController::Instance) dialog->HideDialog();
  if (auto* dialog = AnswerQuestionSpellController::Instance) dialog->HideDialog();
}

// The result is read back from this object's engine through turnEngine(), so the engine has to be
// kept after the game ends.
void PlayCardManager::OnGameOver() {
  if (MainGameManager::Instance) MainGameManager::Instance->ShowGameOverResultNormal();
}

}  // namespace ScenesScripts::WordQuimbleScene::Manager
