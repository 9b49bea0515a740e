#pragma once
// The spelling quiz: the level's words in shuffled order, asked from a queue. A wrong
// answer puts one copy of the word back at the end; when Next is pressed on an empty
// queue the quiz is won: its gems are drawn once and reported, and only once the
// service accepted them are they added locally and shown in the win dialog.
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "quiz/word_spell/word_spell_answer_word_data.h"
#include "quiz/word_spell/word_spell_queue.h"
#include "shell/game_frame/game_result.h"

namespace ScenesScripts::WordSpellScene::Manager {

class WordSpellAnswerGameManager : public engine::Component {
 public:
  static inline WordSpellAnswerGameManager* Instance = nullptr;
  static constexpr const char* ShowText =
      "1、根据单词释义，请选择正确的拼写来拼写单词。\n2、本关通关可获得10-20颗随机的智慧宝石。";
  static constexpr int MinGems = 10;
  static constexpr int MaxGems = 19;
  static constexpr int ErrorCopies = 1;

  std::vector<Data::WordSpellAnswerWordDataPtr> wordSpellAnswerWordDatas;
  Data::WordSpellQueue needShowWordSpellAnswerWordDatas;

  void LoadDataAndStartGame();
  void ShowSpellDialog();
  void SetCurrentNum();
  // The result being reported once the quiz is won.
  const std::optional<ScenesScripts::Public::GameResult>& result() const { return result_; }

  void Awake() override { Instance = this; }
  void Start() override;
  void OnDestroy() override;

 private:
  void OnAnswered(bool right, const Data::WordSpellAnswerWordDataPtr& word);
  void OnNext();
  void Win();
  std::optional<ScenesScripts::Public::GameResult> result_;
};

}  // namespace ScenesScripts::WordSpellScene::Manager
