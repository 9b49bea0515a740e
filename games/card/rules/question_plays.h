#pragma once
// Question turns: all four seats answer the same question at once, each against its
// own countdown; every wrong seat draws two cards, then the seat after the one that
// laid the question card plays.
#include <vector>

#include "games/card/rules/base_card_play.h"
#include "words/quiz_generator.h"

namespace ScenesScripts::WordQuimbleScene::Rules {

class QuestionCardPlay : public BaseCardPlay {
 public:
  static constexpr float ComputerRightProbability = 0.7f;
  static constexpr int WrongAnswerCards = 2;

  explicit QuestionCardPlay(CardPlayContext& context) : BaseCardPlay(context) {
    waitTimeMin = 2;
    waitTimeMax = 4;
  }
  void PlayCard() override;

  // The seats that have answered, in answer order.
  std::vector<int> playerHandDataList;

  // Wrong seats in ascending seat order starting from the question card's seat,
  // wrapping to the lower seats, whatever the direction of play.
  static std::vector<int> SortPlayerHandDataList(std::vector<int> errorPlayerHandDataList, int currentPlayerIndex);
  // A computer seat answers right with this probability.
  static bool ComputerAnswersRight();

 protected:
  virtual void AIAutoPlayCardByPlayerIndex(int playerIndex) = 0;
  virtual float CountdownTime() const = 0;
  virtual bool IsSeatRight(int playerIndex) const = 0;
  // Shows the answers once all four are in; calls `then` when the dialog has closed.
  virtual void Reveal(const std::vector<int>& wrongSeats, std::function<void()> then) = 0;

  void CheckShowErrorRight();
  void AddMultipleCardsSequentially(std::vector<int> errorPlayerHandDataList);

  int questionSeat_ = 0;
  int questionId_ = 0;  // one per question, so answers of an old one are dropped
};

class QuestionPlus2TypePlay : public QuestionCardPlay {
 public:
  static constexpr float RightRevealDelay = 0.7f;
  static constexpr float ShowAnswerTime = 3;
  static constexpr float HideDelay = 0.5f;

  using QuestionCardPlay::QuestionCardPlay;
  Tools::QuestionType questionType = Tools::QuestionType::EnglishToChineseType;
  Tools::Quiz quiz;
  int correctIndex = 0;
  ScenesScripts::Public::WordDataPtr wordData;
  bool isCanShowHeaderImage = false;

  void StartPreparation() override;
  void HumanAutoPlayCard() override;
  void UserAnswerChoice(int option) override;
  // The correct index with the computer's probability, else a wrong one; never the
  // correct index for the user (the countdown ran out). -1 when no wrong option exists.
  int GetSystemSelectedIndex(int correctIndex, bool isHumanSelf) const;

 protected:
  void AIAutoPlayCardByPlayerIndex(int playerIndex) override;
  float CountdownTime() const override { return 8; }
  bool IsSeatRight(int playerIndex) const override;
  void Reveal(const std::vector<int>& wrongSeats, std::function<void()> then) override;

 private:
  void Choose(int playerIndex, int option);
  void ShowHeadImage();
};

class QuestionPlus2SpellTypePlay : public QuestionCardPlay {
 public:
  static constexpr float ShowAnswerTime = 5;
  static constexpr float HideDelay = 0.5f;

  using QuestionCardPlay::QuestionCardPlay;
  ScenesScripts::Public::WordDataPtr wordData;

  void StartPreparation() override;
  void HumanAutoPlayCard() override;
  void UserAnswerSpelling(bool isRight) override;

 protected:
  void AIAutoPlayCardByPlayerIndex(int playerIndex) override;
  float CountdownTime() const override { return 15; }
  bool IsSeatRight(int playerIndex) const override;
  void Reveal(const std::vector<int>& wrongSeats, std::function<void()> then) override;

 private:
  void Judged(int playerIndex, bool isRight);
};

}  // namespace ScenesScripts::WordQuimbleScene::Rules
