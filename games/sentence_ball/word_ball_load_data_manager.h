#pragma once
// The sentence ball game's words: fifteen drawn from the local word list of the book
// and unit folder in the hand-off record, shuffled.
#include <functional>

#include "engine/core/component.h"
#include "words/public_word_data.h"

namespace ScenesScripts::SentenceBallScene::Manager {

class WordBallLoadDataManager : public engine::Component {
 public:
  static inline WordBallLoadDataManager* Instance = nullptr;
  static constexpr int WordsPerGame = 15;
  using WordsCallback = std::function<void(const Public::PublicWordDataVector&)>;

  // Passes the words at once; `onMissing` runs instead when the list is missing or
  // unreadable.
  void LoadWordData(const WordsCallback& callback, const std::function<void()>& onMissing);
  // Exactly WordsPerGame words of `words` (repeated when there are fewer), shuffled.
  static Public::PublicWordDataVector PickGameWords(const Public::PublicWordDataVector& words);

  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};

}  // namespace ScenesScripts::SentenceBallScene::Manager
