#pragma once
// The player's picks: two face-up cards of one word glide to the pair area and leave
// the board; two that do not match cost a heart. Every card ignores taps from the second
// pick until the pair has been cleared or the wrong pair handled.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "games/pairs/item_scripts/word_card_script.h"

namespace ScenesScripts::WordClisionGameScene::Controllers {

class WordCardGroupSelectController : public engine::Component {
 public:
  static inline WordCardGroupSelectController* Instance = nullptr;
  static constexpr const char* NotMatchToast = "您选的单词不匹配！";
  static constexpr float NotMatchToastDelay = 0.5f;
  static constexpr float LoseBloodDelay = 1.0f;
  static constexpr float WordAudioDelay = 1.5f;
  static constexpr float GameTipsDuration = 1.0f;

  struct SelectedCard {
    engine::Ref<ItemScripts::WordClision::WordCardScript> script;
    int row = 0;
    int col = 0;
  };
  std::vector<SelectedCard> selectWordCardList;
  std::function<void()> successCallback;
  std::function<void()> failCallback;

  void SetSelectCallback();
  void CheckSlected(bool isSelected, ItemScripts::WordClision::WordCardScript* script, int row, int col);
  void MoveOpration(int row1, int col1, int row2, int col2);
  void ClearOpration(int row1, int col1, int row2, int col2);

  void Awake() override { Instance = this; }
  void OnDestroy() override;

 private:
  void WrongPair();
};

}  // namespace ScenesScripts::WordClisionGameScene::Controllers
