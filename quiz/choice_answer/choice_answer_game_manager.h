#pragma once
// The meaning-choice quiz: a queue of the level's words asked one by one in the
// direction SceneData.IsEnglishToChinese chooses. A wrong answer puts the word back
// twice; when the queue is empty the quiz is won, its gems are reported and, once the
// service accepted them, added locally and shown in the win dialog.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "quiz/choice_answer/choice_answer_direction.h"
#include "words/answer_queue.h"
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
  // Copies of the level's words still to ask; progress counts the records with no copy
  // left (two records with the same text count as two words).
  Tools::AnswerQueue<ScenesScripts::Public::PublicWordData> needShowChoiceAnswerWordDataList;

  void LoadDataAndStartGame();
  void ShowChoiceAnswer();
  void SetCurrentNum();
  void InsertErrorCopies(const ScenesScripts::Public::PublicWordDataPtr& word);

  void Awake() override { Instance = this; }
  void Start() override;
  void OnDestroy() override;

 private:
  void OnAnswered(bool right, const ScenesScripts::Public::PublicWordDataPtr& word);
  void OnNext();
  void Win();
  void InsertErrorCopies(const Tools::AnswerQueue<ScenesScripts::Public::PublicWordData>::Entry& answered);
  Utils::ChoiceAnswerDirection direction_;
};

}  // namespace ScenesScripts::ChoiceAnswerScene::Manager
