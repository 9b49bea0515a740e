/*
 * Declares the component through which the quiz asks for its words, reached by Instance and
 * answering through a callback.
 */
#pragma once
// The level's words for the quiz, shuffled.
#include <functional>

#include "engine/core/component.h"
#include "words/public_word_data.h"

namespace ScenesScripts::ChoiceAnswerScene::Manager {

class ChoiceAnswerLoadDataManager : public engine::Component {
 public:
  static inline ChoiceAnswerLoadDataManager* Instance = nullptr;

  void LoadWordData(const std::function<void(const ScenesScripts::Public::PublicWordDataVector&)>& callback);

  void Awake() override { Instance = this; }
  void OnDestroy() override {
    // The check keeps a newer instance that has already registered itself in Awake from being
    // cleared when the older one goes.
    if (Instance == this) Instance = nullptr;
  }
};

}  // namespace ScenesScripts::ChoiceAnswerScene::Manager
