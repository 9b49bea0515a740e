/*
 * Shows one word of a list and lets the player step through its neighbours. SetWordData is the
 * single way in: it stores list and word, fills the page, starts the picture download, plays the
 * word and schedules a layout refresh. The previous and next buttons go through ShowNeighbour,
 * which finds the current word in the stored list and calls SetWordData again.
 */
#include "quiz/word_scan/word_detail_controller.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "service/media/image_utils.h"
#include "shell/audio/audio_manager.h"
#include "shell/motion/delay_utils.h"
#include "shell/overlay/toast_manager.h"

namespace ScenesScripts::WordScanScene::Controllers {

using ScenesScripts::Public::AudioManager;
using ScenesScripts::Public::ToastManager;

void WordDetailController::Awake() {
  Instance = this;
  if (soundButton) soundButton->onClick.AddListener([this] { PlayWord(); });
  if (voiceSentence1Button) {
    voiceSentence1Button->onClick.AddListener([this] {
      // wordData is read at tap time, so one listener added in Awake serves every word shown
      // later.
      if (wordData) AudioManager::PlayCardSoundOnlyWordAudioUrl(wordData->voiceSentence1, wordData->voiceSentence1Zh);
    });
  }
  if (voiceSentence2Button) {
    voiceSentence2Button->onClick.AddListener([this] {
      if (wordData) AudioManager::PlayCardSoundOnlyWordAudioUrl(wordData->voiceSentence2, wordData->voiceSentence2Zh);
    });
  }
  if (preWordButton) {
    preWordButton->onClick.AddListener([this] {
      AudioManager::PlayButtonClickSound();
      ShowNeighbour(-1);
    });
  }
  if (nextWordButton) {
    nextWordButton->onClick.AddListener([this] {
      AudioManager::PlayButtonClickSound();
      ShowNeighbour(1);
    });
  }
}

void WordDetailController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// List and word are stored before the null check. With a null word the page keeps its old texts,
// but the sound and neighbour buttons do nothing.
void WordDetailController::SetWordData(const ScenesScripts::Public::PublicWordDataVector& list,
                                       const ScenesScripts::Public::PublicWordDataPtr& word) {
  wordDataList = list;
  wordData = word;
  if (!wordData) return;
  // The earlier word's picture download and refresh would land on this word's page.
  StopAllCoroutines();
  if (titleWordText) titleWordText->SetText(wordData->word);
  if (wordText) wordText->SetText(wordData->word);
  if (wordPronunciationText) wordPronunciationText->SetText(wordData->pronunciation);
  if (wordMeaningText) wordMeaningText->SetText(wordData->GetAllMeaning());

  if (wordImage) {
    // The default picture goes in first, so the previous word's picture is not left on the page
    // while the new one loads.
    wordImage->SetSprite(imageDefaultSprite);
    Tools::ImageUtils::SetImageUrl(this, wordImage.get(), wordData->imageUrl, true, -1);
  }

  if (wordSentencePanel) {
    const bool hasSentence = wordData->IsHaveSentence();
    // The panel is switched off for a word without sentences, which also keeps the previous word's
    // text out of sight.
    wordSentencePanel->SetActive(hasSentence);
    if (hasSentence && wordSentenceText) wordSentenceText->SetText(wordData->GetSentenceText());
  }
  if (wordRootsAffixesPanel) {
    const bool hasRoots = wordData->IsHaveRootsAffixes();
    wordRootsAffixesPanel->SetActive(hasRoots);
    if (hasRoots && wordRootsAffixesText) wordRootsAffixesText->SetText(wordData->rootsAffixes);
  }

  PlayWord();

  Tools::DelayUtils::WaitForSeconds(this, DetailRefreshDelay, [panel = detailPanel] {
    // The panel reference is checked again because the object may be gone when the delay ends.
    if (!panel) return;
    panel->SetActive(false);
    panel->SetActive(true);
  });
}

void WordDetailController::PlayWord() const {
  if (wordData) AudioManager::PlayCardSoundOnlyWordAudioUrl(wordData->voiceEn, wordData->voiceZh);
}

// Compares the stored entries, not their texts. If the same entry is listed twice the first
// position is returned, and -1 means the word is not in the list.
int WordDetailController::IndexOfWord() const {
  for (int i = 0; i < static_cast<int>(wordDataList.size()); ++i)
    if (wordDataList[i] == wordData) return i;
  return -1;
}

void WordDetailController::ShowNeighbour(int step) {
  if (!wordData || wordDataList.empty()) return;
  const int index = IndexOfWord();
  // A word shown from outside the list has no neighbours, so the tap ends here without a toast.
  if (index < 0) return;
  const int target = index + step;
  if (target < 0) {
    ToastManager::Toast(FirstWordToast);
    return;
  }
  // In a list of three, stepping on from index 2 gives target 3, which equals the size: the toast
  // appears and the page stays as it is.
  if (target >= static_cast<int>(wordDataList.size())) {
    ToastManager::Toast(LastWordToast);
    return;
  }
  const auto list = wordDataList;  // SetWordData replaces the stored list
  SetWordData(list, list[target]);
}

}  // namespace ScenesScripts::WordScanScene::Controllers
