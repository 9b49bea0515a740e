/*
 * Keeps the card game's toggles and their preferences in step. Start first shows the stored values
 * and then attaches the callbacks, which save changes straight away. The two simple options are
 * written as they are, while the three question kinds are stored together as one string, rebuilt
 * from the toggles' current state whenever one of them changes.
 */
#include "scenes/setting/word_quimble_game_setting_controller.h"

#include "engine/core/game_object.h"
#include "engine/ui/toggle.h"
#include "scenes/setting/question_type_selection.h"
#include "shell/audio/audio_manager.h"
#include "shell/overlay/toast_manager.h"
#include "shell/panels/my_toggle_controller.h"
#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"

namespace ScenesScripts::SettingScene::Controllers {

using ToolsPrefs::PrefsKey;
using ToolsPrefs::PrefsUtils;

namespace {

// A missing controller or toggle counts as off, so a kind that was never wired up cannot satisfy
// the rule that one stays on.
bool IsOn(const engine::Ref<MyToggleController>& controller) {
  return controller && controller->toggle && controller->toggle->isOn();
}

}  // namespace

void WordQuimbleGameSettingController::Start() {
  // Has to precede the callbacks; otherwise restoring values could click and save as if the player
  // had tapped.
  SetInit();
  if (showQuestionMyToggleController)
    showQuestionMyToggleController->onToggleCallback = [this](bool isOn) {
      Public::AudioManager::PlayButtonClickSound();
      if (questionPanel) questionPanel->SetActive(isOn);
      PrefsUtils::SetPreference(PrefsKey::IsShowQuestionCardKey, isOn);
    };
  if (showNextMyToggleController)
    showNextMyToggleController->onToggleCallback = [](bool isOn) {
      Public::AudioManager::PlayButtonClickSound();
      PrefsUtils::SetPreference(PrefsKey::WordQuimbleWaitAudioPrefKey, isOn);
    };
  // The callback ignores the new state it is given and passes only which toggle changed, because
  // saving reads all three toggles anyway. Kinds without a toggle are skipped.
  for (auto* kind : {english2ChineseMyToggleController.get(), chinese2EnglishMyToggleController.get(),
                     wordSpellMyToggleController.get()})
    if (kind) kind->onToggleCallback = [this, kind](bool) { OnQuestionTypeToggle(kind); };
}

void WordQuimbleGameSettingController::SetInit() {
  const bool showQuestion = PrefsUtils::GetPreference(PrefsKey::IsShowQuestionCardKey, true);
  if (showQuestionMyToggleController) showQuestionMyToggleController->SetToggle(showQuestion);
  if (questionPanel) questionPanel->SetActive(showQuestion);
  if (showNextMyToggleController)
    showNextMyToggleController->SetToggle(PrefsUtils::GetPreference(PrefsKey::WordQuimbleWaitAudioPrefKey, true));
  // Position is the only link between the stored values and the toggles: English to Chinese,
  // Chinese to English, then spelling. SaveQuestionTypeSettings writes in the same order, so the
  // two must change together. With nothing stored, all three are on.
  const Utils::QuestionTypeSelection kinds = Utils::ParseQuestionTypeSelection(
      PrefsUtils::GetPreference(PrefsKey::QuestionTypeSelectionKey, "true,true,true"));
  const engine::Ref<MyToggleController>* toggles[] = {&english2ChineseMyToggleController,
                                                      &chinese2EnglishMyToggleController, &wordSpellMyToggleController};
  for (std::size_t i = 0; i < kinds.size(); ++i)
    if (*toggles[i]) (*toggles[i])->SetToggle(kinds[i]);
}

void WordQuimbleGameSettingController::OnQuestionTypeToggle(MyToggleController* toggle) {
  Public::AudioManager::PlayButtonClickSound();
  // Recorded before saving, since the save may need to turn this very toggle back on.
  lastMyToggleController = toggle;
  SaveQuestionTypeSettings();
}

void WordQuimbleGameSettingController::SaveQuestionTypeSettings() {
  const Utils::QuestionTypeSelection kinds{IsOn(english2ChineseMyToggleController),
                                           IsOn(chinese2EnglishMyToggleController), IsOn(wordSpellMyToggleController)};
  if (kinds[0] || kinds[1] || kinds[2]) {
    PrefsUtils::SetPreference(PrefsKey::QuestionTypeSelectionKey, Utils::FormatQuestionTypeSelection(kinds));
    return;
  }
  // Suppose only spelling is on and it is tapped off: all three read false, spelling is switched
  // on again, and the preference still holds the earlier choice. If no kind has been tapped yet
  // there is nothing to restore and just the message appears.
  if (lastMyToggleController) lastMyToggleController->SetToggle(true);
  Public::ToastManager::Toast("至少需要选择一个题目类型！");
}

}  // namespace ScenesScripts::SettingScene::Controllers
