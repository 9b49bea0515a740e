/*
 * Runs a question turn for all four seats in parallel, then hands out the penalty draws. PlayCard
 * starts the countdowns and the computers' delayed answers; answers collect in playerHandDataList,
 * and the fourth leads through CheckShowErrorRight to Reveal and on to
 * AddMultipleCardsSequentially, which passes the turn. The two derived plays supply the question,
 * the judging and the reveal. Late callbacks are recognised by a stored question or turn number.
 */
#include "games/card/rules/question_plays.h"

#include <algorithm>
#include <random>

#include "words/list_utils.h"

namespace ScenesScripts::WordQuimbleScene::Rules {

using ScenesScripts::Public::WordDataList;

// ---- shared ----

bool QuestionCardPlay::ComputerAnswersRight() {
  return std::uniform_real_distribution<float>(0, 1)(Tools::ListUtils::random) < ComputerRightProbability;
}

// Wrong seats {3, 0, 1} with current seat 2 sort to {0, 1, 3} and rotate to {3, 0, 1}. When no
// seat reaches the current one, as with {0, 1} and 3, the ascending order stays.
std::vector<int> QuestionCardPlay::SortPlayerHandDataList(std::vector<int> errorPlayerHandDataList,
                                                         int currentPlayerIndex) {
  std::sort(errorPlayerHandDataList.begin(), errorPlayerHandDataList.end());
  const auto start = std::find_if(errorPlayerHandDataList.begin(), errorPlayerHandDataList.end(),
                                  [currentPlayerIndex](int seat) { return seat >= currentPlayerIndex; });
  std::rotate(errorPlayerHandDataList.begin(), start, errorPlayerHandDataList.end());
  return errorPlayerHandDataList;
}

void QuestionCardPlay::PlayCard() {
  questionSeat_ = data().currentPlayerIndex;
  ++questionId_;
  playerHandDataList.clear();
  StartPreparation();
  const int question = questionId_;
  for (int seat = 0; seat < CardTableData::playerCount; ++seat) {
    if (seat == 0) {
      userTurn_ = context_.OpenUserTurn();
      const int turn = userTurn_;
      // stopOthers is false because the four countdowns run side by side; the expiry is dropped if
      // a newer user turn has opened.
      host().StartCountdown(0, CountdownTime(), [this, turn] { if (turn == userTurn_) HumanAutoPlayCard(); }, false);
      continue;
    }
    // A computer's countdown has no expiry action; its answer comes from the Delay below.
    host().StartCountdown(seat, CountdownTime(), {}, false);
    host().Delay(GetWaitTimeRandom(), [this, seat, question] {
      if (question == questionId_) AIAutoPlayCardByPlayerIndex(seat);
    });
  }
}

void QuestionCardPlay::CheckShowErrorRight() {
  // Called after each newly recorded answer; it gets past this line once per question, when the
  // fourth seat is in, as both callers refuse to add a seat twice.
  if (static_cast<int>(playerHandDataList.size()) < CardTableData::playerCount) return;
  std::vector<int> wrong;
  for (int seat = 0; seat < CardTableData::playerCount; ++seat)
    if (!IsSeatRight(seat)) wrong.push_back(seat);
  Reveal(wrong, [this, wrong] { AddMultipleCardsSequentially(SortPlayerHandDataList(wrong, questionSeat_)); });
}

void QuestionCardPlay::AddMultipleCardsSequentially(std::vector<int> errorPlayerHandDataList) {
  if (errorPlayerHandDataList.empty()) {
    // The turn is counted on from the seat that laid the question card, not from the last seat
    // that drew.
    data().currentPlayerIndex = questionSeat_;
    PassToNextSeat();
    return;
  }
  const int seat = errorPlayerHandDataList.front();
  errorPlayerHandDataList.erase(errorPlayerHandDataList.begin());
  // The remaining seats wait in the callback, so one seat's two cards are dealt with before the
  // next seat's draw begins: {3, 0} serves 3, then 0, then ends with an empty list.
  AddMultipleCardsByPlayerIndex(seat, WrongAnswerCards, [this, rest = std::move(errorPlayerHandDataList)](WordDataList) {
    AddMultipleCardsSequentially(rest);
  });
}

// ---- choice question ----

void QuestionPlus2TypePlay::StartPreparation() {
  quiz = Tools::QuizGenerator::GenerateQuizWithProbability(data().originWordDataList, questionType);
  correctIndex = quiz.correctIndex;
  wordData = quiz.correctWord;
  // 0 is a real option, so -1 marks a seat that has not chosen.
  for (auto& seat : data().playerHandDataList) seat->choiceAnswerIndex = -1;
  isCanShowHeaderImage = false;
  host().ShowChoiceQuestion(quiz);
}

int QuestionPlus2TypePlay::GetSystemSelectedIndex(int correct, bool isHumanSelf) const {
  if (!isHumanSelf && ComputerAnswersRight()) return correct;
  std::vector<int> wrong;
  // Blank options are not candidates. With four filled options and correct 2 the pick is from {0,
  // 1, 3}. With no wrong option at all the user gets -1 and a computer gets the correct index.
  for (int i = 0; i < static_cast<int>(quiz.options.size()); ++i)
    if (i != correct && !quiz.options[i].empty()) wrong.push_back(i);
  if (wrong.empty()) return isHumanSelf ? -1 : correct;
  return wrong[Tools::ListUtils::Range(0, static_cast<int>(wrong.size()) - 1)];
}

void QuestionPlus2TypePlay::AIAutoPlayCardByPlayerIndex(int playerIndex) {
  Choose(playerIndex, GetSystemSelectedIndex(correctIndex, false));
}

void QuestionPlus2TypePlay::HumanAutoPlayCard() {
  if (!context_.TakeUserTurn(userTurn_)) return;
  isCanShowHeaderImage = true;
  Choose(0, GetSystemSelectedIndex(correctIndex, true));
}

void QuestionPlus2TypePlay::UserAnswerChoice(int option) {
  // Checked before TakeUserTurn, so a tap on a missing or blank option leaves the user's turn
  // open.
  if (option < 0 || option >= static_cast<int>(quiz.options.size()) || quiz.options[option].empty()) return;
  if (!context_.TakeUserTurn(userTurn_)) return;
  isCanShowHeaderImage = true;
  Choose(0, option);
}

void QuestionPlus2TypePlay::Choose(int playerIndex, int option) {
  data().GetPlayerHandDataByPlayerIndex(playerIndex).choiceAnswerIndex = option;
  data().GetPlayerHandDataByPlayerIndex(playerIndex).isAnswerRight = option == correctIndex;
  if (std::find(playerHandDataList.begin(), playerHandDataList.end(), playerIndex) != playerHandDataList.end()) return;
  playerHandDataList.push_back(playerIndex);
  host().StopCountdown(playerIndex);
  ShowHeadImage();
  CheckShowErrorRight();
}

void QuestionPlus2TypePlay::ShowHeadImage() {
  // The computers' choices stay hidden until the user has answered or timed out; the whole list is
  // sent then, and later answers resend it longer.
  if (!isCanShowHeaderImage) return;
  std::vector<std::pair<int, int>> answers;
  for (const int seat : playerHandDataList)
    answers.emplace_back(seat, data().GetPlayerHandDataByPlayerIndex(seat).choiceAnswerIndex);
  host().OnChoiceAnswers(answers);
}

bool QuestionPlus2TypePlay::IsSeatRight(int playerIndex) const {
  return context_.data.GetPlayerHandDataByPlayerIndex(playerIndex).choiceAnswerIndex == correctIndex;
}

void QuestionPlus2TypePlay::Reveal(const std::vector<int>& wrongSeats, std::function<void()> then) {
  std::vector<int> wrongOptions;
  for (const int seat : wrongSeats) {
    const int option = data().GetPlayerHandDataByPlayerIndex(seat).choiceAnswerIndex;
    // Seats 1 and 3 both choosing option 2 give one entry, and -1 from a seat without a choice is
    // left out.
    if (option >= 0 && std::find(wrongOptions.begin(), wrongOptions.end(), option) == wrongOptions.end())
      wrongOptions.push_back(option);
  }
  // -1 holds back the correct option for 0.7 seconds; with 3 seconds of display and 0.5 for
  // closing, `then` runs 4.2 seconds after this call.
  host().RevealChoice(wrongOptions, -1);
  host().Delay(RightRevealDelay, [this, wrongOptions, then = std::move(then)] {
    host().RevealChoice(wrongOptions, correctIndex);
    if (wordData) host().PlayWordAudio(*wordData);
    host().Delay(ShowAnswerTime, [this, then] {
      host().HideQuestion();
      host().Delay(HideDelay, then);
    });
  });
}

// ---- spelling question ----

void QuestionPlus2SpellTypePlay::StartPreparation() {
  wordData = Tools::QuizGenerator::GetRandomWordData(data().originWordDataList);
  // The flag may still hold the result of the previous question.
  for (auto& seat : data().playerHandDataList) seat->isAnswerRight = false;
  host().ShowSpellQuestion(wordData);
}

void QuestionPlus2SpellTypePlay::AIAutoPlayCardByPlayerIndex(int playerIndex) {
  Judged(playerIndex, ComputerAnswersRight());
}

void QuestionPlus2SpellTypePlay::HumanAutoPlayCard() {
  if (!context_.TakeUserTurn(userTurn_)) return;
  Judged(0, host().JudgeUserSpelling());
}

void QuestionPlus2SpellTypePlay::UserAnswerSpelling(bool isRight) {
  if (!context_.TakeUserTurn(userTurn_)) return;
  Judged(0, isRight);
}

void QuestionPlus2SpellTypePlay::Judged(int playerIndex, bool isRight) {
  // Leaves before writing, so a seat's first result stands.
  if (std::find(playerHandDataList.begin(), playerHandDataList.end(), playerIndex) != playerHandDataList.end()) return;
  data().GetPlayerHandDataByPlayerIndex(playerIndex).isAnswerRight = isRight;
  playerHandDataList.push_back(playerIndex);
  host().StopCountdown(playerIndex);
  std::vector<int> right, wrong;
  for (const int seat : playerHandDataList) (IsSeatRight(seat) ? right : wrong).push_back(seat);
  host().OnSpellAnswers(right, wrong);
  CheckShowErrorRight();
}

bool QuestionPlus2SpellTypePlay::IsSeatRight(int playerIndex) const {
  return context_.data.GetPlayerHandDataByPlayerIndex(playerIndex).isAnswerRight;
}

void QuestionPlus2SpellTypePlay::Reveal(const std::vector<int>&, std::function<void()> then) {
  // Judged has already shown the right and wrong seats, so this plays the word, if there is one,
  // and calls `then` after 5 + 0.5 seconds.
  if (wordData) host().PlayWordAudio(*wordData);
  host().Delay(ShowAnswerTime, [this, then = std::move(then)] {
    host().HideQuestion();
    host().Delay(HideDelay, then);
  });
}

}  // namespace ScenesScripts::WordQuimbleScene::Rules
