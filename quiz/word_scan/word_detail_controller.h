#pragma once
// The detail page of one word: picture, pronunciation, meaning, example sentences, roots
// and affixes, with buttons for the word's and the sentences' audio and for the previous
// and next word of the list.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/resources/sprite.h"
#include "words/public_word_data.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace ScenesScripts::WordScanScene::Controllers {

class WordDetailController : public engine::Component {
 public:
  static inline WordDetailController* Instance = nullptr;
  static constexpr const char* FirstWordToast = "已是第一个单词";
  static constexpr const char* LastWordToast = "已是最后一个单词";
  static constexpr float DetailRefreshDelay = 0.05f;

  engine::Ref<engine::Text> titleWordText;
  engine::Ref<engine::Text> wordText;
  engine::Ref<engine::Text> wordPronunciationText;
  engine::Ref<engine::Text> wordMeaningText;
  engine::Ref<engine::GameObject> wordSentencePanel;
  engine::Ref<engine::Text> wordSentenceText;
  engine::Ref<engine::GameObject> wordRootsAffixesPanel;
  engine::Ref<engine::Text> wordRootsAffixesText;
  engine::Ref<engine::Image> wordImage;
  engine::Sprite imageDefaultSprite;
  engine::Ref<engine::Button> soundButton;
  engine::Ref<engine::Button> preWordButton;
  engine::Ref<engine::Button> nextWordButton;
  ScenesScripts::Public::PublicWordDataVector wordDataList;
  ScenesScripts::Public::PublicWordDataPtr wordData;
  // The page's content, shown again after each change so its layout is rebuilt. It must
  // not hold this component: hiding it would end the picture download.
  engine::Ref<engine::GameObject> detailPanel;
  engine::Ref<engine::Button> voiceSentence1Button;
  engine::Ref<engine::Button> voiceSentence2Button;

  void SetWordData(const ScenesScripts::Public::PublicWordDataVector& list,
                   const ScenesScripts::Public::PublicWordDataPtr& word);

  void Awake() override;
  void OnDestroy() override;

 private:
  void PlayWord() const;
  void ShowNeighbour(int step);
  int IndexOfWord() const;
};

}  // namespace ScenesScripts::WordScanScene::Controllers
