#pragma once
// The sentence ball game: deals the fifteen words in batches of five, shows one word at
// a time on the card, fills and frees its blanks as balls are tapped, judges a full
// row (right: the sentence audio, then the next word; wrong: a life, then the row is
// reset) and ends with the win or loss dialog.
//
// Taps are refused while a full row is being judged (so a spare tap can neither judge a
// wrong row again nor be lost with a right one), while no word is on show and after the
// game has ended.
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "words/public_word_data.h"
#include "words/spelling_row.h"
#include "words/word_letter_data.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
namespace ItemScripts::SentenceBall {
class WordBallScript;
}

namespace ScenesScripts::SentenceBallScene::Manager {

class WordBallGameManager : public engine::Component {
 public:
  static inline WordBallGameManager* Instance = nullptr;
  static constexpr int WordsPerBatch = 5;
  static constexpr float WrongAnswerPause = 1;
  static constexpr float CardMoveSeconds = 1;
  static constexpr long WrongAnswerVibrationMs = 300;
  // The right-answer step goes on even if the sentence audio never reports its end.
  static constexpr float SentenceAudioLimit = 15;
  static constexpr const char* WrongAnswerToast = "您的回答错误！";
  static constexpr const char* MissingWordListText = "没有找到本单元的单词表，\n请返回后再试。";
  static constexpr const char* ShowText =
      "1、彩色小球上写着单词的字母或音节，它们会落进下面的框里。\n"
      "2、看卡片上的中文意思，按顺序点小球，把单词拼出来；再点一次可以取下小球。\n"
      "3、拼对了会读出例句；拼错了扣一颗心，三颗心用完游戏结束。拼完15个单词就通关！";

  Public::PublicWordDataVector allWordDataList;
  Public::PublicWordDataVector batchWordDataList;
  std::vector<Public::WordLetterDataList> wordLetterDataListList;
  Public::WordLetterDataList currentWordLetterDataList;
  std::vector<std::string> meaningList;
  Public::PublicWordDataPtr currentPublicWordData;
  // The word on show being spelled: its blanks are currentWordLetterDataList, its tiles
  // the balls of the batch (a ball's tileIndex).
  Tools::SpellingRow currentSpellingRow;

  engine::Ref<engine::Button> backButton;
  engine::Ref<engine::Button> instrumentButton;
  // Shown instead of the game when the word list cannot be read.
  engine::Ref<engine::GameObject> missingWordListPanel;
  engine::Ref<engine::Button> missingWordListBackButton;

  void TakeWordDataList();
  Public::PublicWordDataVector GetNewWordDataList(int count);
  void SetSentenceItemData();
  std::tuple<Public::WordLetterDataList, std::string, Public::PublicWordDataPtr> GetOneSentence();
  void SetFillOrNotFillSentence(bool isSelected, ItemScripts::SentenceBall::WordBallScript* ball);
  void CheckIsRight();

  // Whether a press on a ball may toggle it now.
  bool CanClickBall() const;
  bool isJudging() const { return isJudging_; }
  bool isGameOver() const { return isGameOver_; }

  void Awake() override { Instance = this; }
  void Start() override;
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }

 private:
  void OnBallClicked(bool isSelected, ItemScripts::SentenceBall::WordBallScript* ball);
  void OnRightSentenceFinished(const Public::WordLetterDataList& row);
  void OnWrongPauseOver();
  // Every ball that fills a blank of `row`, in row order.
  static std::vector<engine::Ref<ItemScripts::SentenceBall::WordBallScript>> LinkedBalls(
      const Public::WordLetterDataList& row);
  void ShowMissingWordList();
  void EndGame(bool isWin);

  bool isJudging_ = false;
  bool isGameOver_ = false;
};

}  // namespace ScenesScripts::SentenceBallScene::Manager
