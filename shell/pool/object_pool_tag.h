/*
 * Gives pooled object kinds their names as compile-time strings, so the code that registers a
 * template and the code that borrows or returns an object can use the same text.
 */
#pragma once
// Pool tags: each constant equals its text. Objects made from a pool template carry
// the tag as their name.
namespace Tools {

// The pool finds a queue by comparing the whole text, case included. A tag used here still needs
// an entry through AddPoolItem or Create, otherwise GetPooledObject logs a warning and returns
// null.
struct ObjectPoolTag {
  static constexpr const char* PlayCardPrefab = "PlayCardPrefab";
  static constexpr const char* LevelPanel = "LevelPanel";
  static constexpr const char* WordQuimbleLetterPanel = "WordQuimbleLetterPanel";
  static constexpr const char* WordFishingPlayCardPrefab = "WordFishingPlayCardPrefab";
  static constexpr const char* WordScanItemPanel = "WordScanItemPanel";
  static constexpr const char* BookButton = "BookButton";
  static constexpr const char* BookVersionButton = "BookVersionButton";
  static constexpr const char* EducatedLevelButton = "EducatedLevelButton";
  static constexpr const char* SnakeSegmentPrefab = "SnakeSegmentPrefab";
  static constexpr const char* SnakeHeadPrefab = "SnakeHeadPrefab";
  static constexpr const char* WordFoodPrefab = "WordFoodPrefab";
  static constexpr const char* WordBallPrefab = "WordBallPrefab";
  static constexpr const char* SentencePrefab = "SentencePrefab";
  static constexpr const char* SettingAvatarPrefab = "SettingAvatarPrefab";
  static constexpr const char* WordSpellLetterPanel = "WordSpellLetterPanel";
  static constexpr const char* WordClisionItemPanelPrefab = "WordClisionItemPanelPrefab";
  // Begins with the text of the tag above but names a separate pool, since lookups never match by
  // prefix.
  static constexpr const char* WordClisionItemPanelPrefabParent = "WordClisionItemPanelPrefabParent";
};

}  // namespace Tools
