#pragma once
// The level's words for the spelling quiz, shuffled.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "quiz/word_spell/word_spell_answer_word_data.h"

namespace ScenesScripts::WordSpellScene::Manager {

class WordSpellAnswerLoadDataManager : public engine::Component {
 public:
  static inline WordSpellAnswerLoadDataManager* Instance = nullptr;
  using Words = std::vector<Data::WordSpellAnswerWordDataPtr>;

  // The words, shuffled, passed to `callback` at once.
  void LoadWordData(const std::function<void(const Words&)>& callback);
  // One word per element of SceneData.LevelData, in order. An element without an
  // English text has nothing to spell and is left out.
  static Words LoadWordDataFromStaticData();

  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};

}  // namespace ScenesScripts::WordSpellScene::Manager
