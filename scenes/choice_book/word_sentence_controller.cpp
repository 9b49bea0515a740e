/*
 * Keeps two toggles exclusive, so that one is on while the other is off, then starts on words and
 * hides the whole switch.
 */
#include "scenes/choice_book/word_sentence_controller.h"

#include "engine/core/game_object.h"
#include "engine/ui/toggle.h"
#include "shell/audio/audio_manager.h"

namespace ScenesScripts::ChoiceBookScene::Controllers {

void WordSentenceController::SetWordOrSentence(bool isWord) {
  // Setting the toggles without notification keeps this call from setting off the listeners that
  // lead back here.
  if (wordToggleController) wordToggleController->SetIsOnWithoutNotify(isWord);
  if (sentenceToggleController) sentenceToggleController->SetIsOnWithoutNotify(!isWord);
}

void WordSentenceController::Awake() {
  auto wire = [this](engine::Toggle* toggle, bool isWord) {
    if (!toggle) return;
    // The new toggle value is ignored: tapping the half that is already on sets it on again, so
    // both can't end up off.
    toggle->onValueChanged.AddListener([self = engine::Ref<WordSentenceController>(this), isWord](bool) {
      if (!self) return;
      ScenesScripts::Public::AudioManager::PlayButtonClickSound();
      self->SetWordOrSentence(isWord);
    });
  };
  wire(wordToggleController.get(), true);
  wire(sentenceToggleController.get(), false);
  SetWordOrSentence(true);
  gameObject()->SetActive(false);
}

}  // namespace ScenesScripts::ChoiceBookScene::Controllers
