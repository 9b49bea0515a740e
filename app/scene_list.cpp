/*
 * Makes the app's scenes known by name through one list of explicit calls, one for each scene.
 * RunApp makes this call before it looks up the first scene, and later loads go by the same names.
 */
#include "app/scene_list.h"

#include "engine/ui/gallery_scene.h"
#include "games/card/scene/word_quimble_scene.h"
#include "games/fishing/word_fishing_scene.h"
#include "games/pairs/word_clision_game_scene.h"
#include "games/sentence_ball/sentence_ball_scene.h"
#include "games/snake/word_snake_scene.h"
#include "scenes/choice_book/choice_book_scene.h"
#include "scenes/log_off/log_off_scene.h"
#include "quiz/choice_answer/choice_answer_scene.h"
#include "quiz/word_scan/word_scan_scene.h"
#include "quiz/word_spell/word_spell_scene.h"
#include "scenes/main_choice_level/main_choice_level_scene.h"
#include "scenes/select_game/select_game_scene.h"
#include "scenes/setting/setting_scene.h"
#include "scenes/web_view/web_view_scene.h"
#include "shell/login/login_scene.h"
#include "shell/startup/splash_scene.h"

namespace wordtrail {

// A new scene needs its header above and a call here; otherwise `--scene` with its name ends in
// "unknown scene". Call this before SceneRegistry::Has or SceneManager::LoadScene is used with one
// of these names.
void RegisterScenes() {
  RegisterTitleScene();
  engine::RegisterGalleryScene();
  ScenesScripts::ChoiceBookScene::RegisterChoiceBookScene();
  ScenesScripts::MainChoiceLevelScene::RegisterMainChoiceLevelScene();
  ScenesScripts::SelectGameScene::RegisterSelectGameScene();
  ScenesScripts::WordScanScene::RegisterWordScanScene();
  ScenesScripts::ChoiceAnswerScene::RegisterChoiceAnswerScene();
  ScenesScripts::WordClisionGameScene::RegisterWordClisionGameScene();
  ScenesScripts::WordSpellScene::RegisterWordSpellScene();
  ScenesScripts::WordSnakeScene::RegisterWordSnakeScene();
  ScenesScripts::LoginScene::RegisterLoginScene();
  ScenesScripts::WebViewScene::RegisterWebViewScene();
  // RunApp falls back to "SplashScene" when no `--scene` is given, so without this registration a
  // plain start would have no first scene to open.
  ScenesScripts::SplashScene::RegisterSplashScene();
  ScenesScripts::SettingScene::RegisterSettingScene();
  ScenesScripts::LogOffScene::RegisterLogOffScene();
  ScenesScripts::WordQuimbleScene::RegisterWordQuimbleScene();
  ScenesScripts::WordFishingScene::RegisterWordFishingScene();
  ScenesScripts::SentenceBallScene::RegisterSentenceBallScene();
}

}  // namespace wordtrail
