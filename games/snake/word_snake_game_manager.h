#pragma once
// The snake game's flow: ten foods on the field at the start, one target at a time,
// growth and a new food per eaten word, a heart and a new snake per crash, then the
// result by the hearts left.
#include "engine/core/component.h"
#include "games/snake/word_snake_round.h"

namespace ItemScripts::WordSnake {
class WordFoodItemScript;
}

namespace ScenesScripts::WordSnakeScene::Manager {

class WordSnakeGameManager : public engine::Component {
 public:
  static inline WordSnakeGameManager* Instance = nullptr;
  static constexpr int StartFoods = 10;
  static constexpr float WinDelay = 2;
  static constexpr float ArmDelay = 0.2f;
  // How long a word whose food found no room waits before it is tried again.
  static constexpr float RetryPlaceDelay = 0.5f;

  void LoadDataAndStartGame();
  void StartCreateWord();
  const Data::WordSnakeRound& round() const { return round_; }

  void Awake() override { Instance = this; }
  void Start() override;
  void OnDestroy() override;

 private:
  void StartGame(const Public::PublicWordDataVector& words);
  void PlaceFoods(const Public::PublicWordDataVector& words);
  void OnContact(Data::SnakeContact contact, ItemScripts::WordSnake::WordFoodItemScript* food);
  void OnAte(ItemScripts::WordSnake::WordFoodItemScript* food);
  void OnCrashed(bool lost, ItemScripts::WordSnake::WordFoodItemScript* food);
  void RebuildSnake(const Public::PublicWordDataPtr& wrongFood);
  void ShowProgress();
  void Win();
  void Lose();

  Data::WordSnakeRound round_;
};

}  // namespace ScenesScripts::WordSnakeScene::Manager
