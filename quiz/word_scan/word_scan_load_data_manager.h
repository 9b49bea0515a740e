#pragma once
// The level's words for the browser.
#include <functional>

#include "engine/core/component.h"
#include "words/public_word_data.h"

namespace ScenesScripts::WordScanScene::Manager {

class WordScanLoadDataManager : public engine::Component {
 public:
  static inline WordScanLoadDataManager* Instance = nullptr;
  using WordsCallback = std::function<void(const ScenesScripts::Public::PublicWordDataVector&)>;

  // Every word of the level, in the level's order, passed at once.
  void LoadWordDataNotExtract(const WordsCallback& callback);
  // Ten words drawn from the level (repeating when it has fewer).
  void LoadWordData(const WordsCallback& callback);

  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};

}  // namespace ScenesScripts::WordScanScene::Manager
