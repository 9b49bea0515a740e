/*
 * Names the settings as compile-time strings, shared by the defaults table and by the code that
 * reads and writes the stores.
 */
#pragma once
// Names of the stored settings. Each constant equals its key text, except IsAutoPlayKey.
namespace ToolsPrefs {

// The texts are the lookup keys in the stores. Changing one leaves the value saved under the old
// text unread, and the setting loads its default again. A new key also needs a line in PrefsInit,
// or LoadAllPreferences does not load it.
struct PrefsKey {
  static constexpr const char* IsAgreeSplashUserAgreementAndPrivacyPolicyKey =
      "IsAgreeSplashUserAgreementAndPrivacyPolicyKey";
  // The store sees the text "IsAutoPlay", not the constant's name, so this spelling has to stay
  // for saved values to be found.
  static constexpr const char* IsAutoPlayKey = "IsAutoPlay";
  // PrefsUtils treats this key alone as a secret: its value goes to the secret store, not the
  // key-value store, and is masked in the log.
  static constexpr const char* TokenKey = "TokenKey";
  static constexpr const char* BackgroundMusicKey = "BackgroundMusicKey";
  static constexpr const char* SoundEffectKey = "SoundEffectKey";
  static constexpr const char* ChinesePlayKey = "ChinesePlayKey";
  static constexpr const char* WordQuimbleIsShowInstrumentKey = "WordQuimbleIsShowInstrumentKey";
  static constexpr const char* WordQuimbleWaitAudioPrefKey = "WordQuimbleWaitAudioPrefKey";
  static constexpr const char* IsShowQuestionCardKey = "IsShowQuestionCardKey";
  static constexpr const char* QuestionTypeSelectionKey = "QuestionTypeSelectionKey";
  static constexpr const char* WordFishingIsShowInstrumentKey = "WordFishingIsShowInstrumentKey";
  static constexpr const char* WordFishingWaitAudioPrefKey = "WordFishingWaitAudioPrefKey";
  static constexpr const char* WordSnakeIsShowInstrumentKey = "WordSnakeIsShowInstrumentKey";
  static constexpr const char* WordSnakeSpeedKey = "WordSnakeSpeedKey";
  static constexpr const char* WordCollisionIsShowInstrumentKey = "WordCollisionIsShowInstrumentKey";
  static constexpr const char* WordSpellIsShowInstrumentKey = "WordSpellIsShowInstrumentKey";
  static constexpr const char* WordChoiceAnswerEnglish2ChineseIsShowInstrumentKey =
      "WordChoiceAnswerEnglish2ChineseIsShowInstrumentKey";
  static constexpr const char* WordChoiceAnswerChinese2EnglishIsShowInstrumentKey =
      "WordChoiceAnswerChinese2EnglishIsShowInstrumentKey";
  static constexpr const char* WordScanIsShowInstrumentKey = "WordScanIsShowInstrumentKey";
};

}  // namespace ToolsPrefs
