/*
 * Builds the table of setting keys and default values that PrefsUtils::LoadAllPreferences walks
 * through. The type of a default matters as well as its value, because LoadPreference picks the
 * store's getter by it: 2 is read with GetInt, while 2.f would be read with GetFloat.
 */
#include "shell/prefs/prefs_init.h"

#include "shell/prefs/prefs_key.h"

namespace ToolsPrefs {

PreferencesInitData PrefsInit::GetPreferencesInitData() {
  // Text defaults name std::string explicitly, because a bare literal is a pointer, which older
  // standard libraries turn into a bool when they build the variant.
  return {
      {PrefsKey::IsAgreeSplashUserAgreementAndPrivacyPolicyKey, false},
      {PrefsKey::IsAutoPlayKey, false},
      {PrefsKey::TokenKey, std::string()},
      {PrefsKey::BackgroundMusicKey, true},
      {PrefsKey::SoundEffectKey, true},
      {PrefsKey::ChinesePlayKey, true},
      {PrefsKey::WordQuimbleIsShowInstrumentKey, false},
      {PrefsKey::WordQuimbleWaitAudioPrefKey, true},
      {PrefsKey::IsShowQuestionCardKey, true},
      {PrefsKey::QuestionTypeSelectionKey, std::string("true,true,true")},
      {PrefsKey::WordFishingIsShowInstrumentKey, false},
      {PrefsKey::WordFishingWaitAudioPrefKey, true},
      {PrefsKey::WordSnakeIsShowInstrumentKey, false},
      {PrefsKey::WordSnakeSpeedKey, 2},
      {PrefsKey::WordCollisionIsShowInstrumentKey, false},
      {PrefsKey::WordSpellIsShowInstrumentKey, false},
      {PrefsKey::WordChoiceAnswerEnglish2ChineseIsShowInstrumentKey, false},
      {PrefsKey::WordChoiceAnswerChinese2EnglishIsShowInstrumentKey, false},
      {PrefsKey::WordScanIsShowInstrumentKey, false},
  };
}

}  // namespace ToolsPrefs
