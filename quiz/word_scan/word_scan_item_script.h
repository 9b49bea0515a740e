#pragma once
// One row of the word list: word with pronunciation, meaning, a sound button and a
// detail button. Rows come from the pool "WordScanItemPanel".
#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "words/public_word_data.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace ItemScripts::WordScan {

class WordScanItemScript : public engine::Component {
 public:
  static constexpr const char* YellowBackground = "Images/WordScanPage/item_word_scan_yellow";
  static constexpr const char* WhiteBackground = "Images/WordScanPage/item_word_scan_white";

  engine::Ref<engine::Text> wordText;
  engine::Ref<engine::Text> meaningText;
  engine::Ref<engine::Image> wordItemImage;
  engine::Ref<engine::Button> soundPlayButton;
  ScenesScripts::Public::PublicWordDataPtr publicWordData;
  engine::Ref<engine::Button> wordDetailButton;
  std::function<void(const ScenesScripts::Public::PublicWordDataPtr&)> detailCallback;

  // Even rows are yellow, odd rows white.
  void SetData(int position, ScenesScripts::Public::PublicWordDataPtr word);
  void ShowOrHideWord(bool show);
  void ShowOrHideMeaning(bool show);

  void Awake() override;
};

}  // namespace ItemScripts::WordScan
