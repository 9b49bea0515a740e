/*
 * Offers a scene component, found through Instance, that delivers the words through a callback
 * instead of a return value.
 */
#pragma once
// The level's words for the snake, shuffled.
#include <functional>

#include "engine/core/component.h"
#include "words/public_word_data.h"

namespace ScenesScripts::WordSnakeScene::Manager {

class WordSnakeLoadDataManager : public engine::Component {
 public:
  static inline WordSnakeLoadDataManager* Instance = nullptr;

  void LoadWordData(const std::function<void(const Public::PublicWordDataVector&)>& wordDataCallback);

  void Awake() override { Instance = this; }
  void OnDestroy() override {
    // Leaves the pointer alone when a newer component has already taken it.
    if (Instance == this) Instance = nullptr;
  }
};

}  // namespace ScenesScripts::WordSnakeScene::Manager
