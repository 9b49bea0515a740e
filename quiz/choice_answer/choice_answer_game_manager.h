#pragma once
// The meaning-choice quiz: a queue of the level's words asked one by one in the
// direction SceneData.IsEnglishToChinese chooses. A wrong answer puts the word back
// twice; when the queue is empty the quiz is won, its gems are reported and, once the
// service accepted them, added locally and shown in the win dialog.
#include <map>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "quiz/choice_answer/choice_answer_direction.h"
#include "words/public_word_data.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ScenesScripts::ChoiceAnswerScene::Manager {

class ChoiceAnswerGameManager : public engine::Component {
 public:
  static inline ChoiceAnswerGameManager* Instance = nullptr;
  static constexpr int MinGems = 10;
  static constexpr int MaxGems = 19;

  engine::Ref<engine::Button> backButton;
  engine::Ref<engine::Text> titleText;
  ScenesScripts::Public::PublicWordDataVector publicWordDataList;
  ScenesScripts::Public::PublicWordDataVector needShowChoiceAnswerWordDataList;

  void LoadDataAndStartGame();
  void ShowChoiceAnswer();
  void SetCurrentNum();
  void InsertErrorCopies(const ScenesScripts::Public::PublicWordDataPtr& word);
  // Words answered for good: the level's word records with no entry left in the queue
  // (two records with the same text count as two words).
  int CurrentNum() const;

  void Awake() override { Instance = this; }
  void Start() override;
  void OnDestroy() override;

 private:
  void OnAnswered(bool right, const ScenesScripts::Public::PublicWordDataPtr& word);
  void OnNext();
  void Win();
  Utils::ChoiceAnswerDirection direction_;
  // The record of publicWordDataList that each queue entry (a copy) stands for.
  std::map<ScenesScripts::Public::PublicWordDataPtr, const ScenesScripts::Public::PublicWordData*> recordOf_;
};

}  // namespace ScenesScripts::ChoiceAnswerScene::Manager
