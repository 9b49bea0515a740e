/*
 * Fills one list row from a word record and answers its two buttons. The click handlers are
 * attached once in Awake and read publicWordData at the moment of the tap, so SetData can give the
 * row another word without wiring it again.
 */
#include "quiz/word_scan/word_scan_item_script.h"

#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/audio/audio_manager.h"

namespace ItemScripts::WordScan {

using ScenesScripts::Public::AudioManager;

void WordScanItemScript::Awake() {
  if (soundPlayButton) {
    soundPlayButton->onClick.AddListener([this] {
      if (publicWordData) AudioManager::PlayCardSoundOnlyWordAudioUrl(publicWordData->voiceEn, publicWordData->voiceZh);
    });
  }
  if (wordDetailButton) {
    wordDetailButton->onClick.AddListener([this] {
      if (!publicWordData) return;
      AudioManager::PlayButtonClickSound();
      if (detailCallback) detailCallback(publicWordData);
    });
  }
}

void WordScanItemScript::SetData(int position, ScenesScripts::Public::PublicWordDataPtr word) {
  // The parameter is empty after the move, so everything below reads the member.
  publicWordData = std::move(word);
  // A null word leaves the old texts and background in place, while both buttons stop reacting.
  if (!publicWordData) return;
  if (wordText) wordText->SetText(publicWordData->GetAllWordAndPronunciation());
  if (meaningText) meaningText->SetText(publicWordData->part_of_speech + publicWordData->meaning);
  if (wordItemImage)
    wordItemImage->SetSprite(engine::Resources::LoadSprite(position % 2 == 0 ? YellowBackground : WhiteBackground));
}

// Switches the text's object, not its content, and SetData never resets this, so a refilled row
// stays hidden until told otherwise.
void WordScanItemScript::ShowOrHideWord(bool show) {
  if (wordText) wordText->gameObject()->SetActive(show);
}

void WordScanItemScript::ShowOrHideMeaning(bool show) {
  if (meaningText) meaningText->gameObject()->SetActive(show);
}

}  // namespace ItemScripts::WordScan
