/*
 * Builds the row of level cards from the stored level list and takes the user from a tapped card
 * into its level. ReloadLevelData runs SetUnitData as a routine, which asks the pool for cards,
 * binds them to levels and ends by scrolling to the last open one. A tap goes to OpenLevel, whose
 * two requests run one after the other and fill SceneData before the game selection scene loads.
 * The level and card lists are kept afterwards, so that ShowLevelPanel can redraw single cards
 * without a rebuild.
 */
#include "scenes/main_choice_level/choice_level_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/scroll_rect.h"
#include "scenes/main_choice_level/level_panel_script.h"
#include "scenes/main_choice_level/level_strip_builder.h"
#include "scenes/main_choice_level/strip_scroll_utils.h"
#include "service/calls/get_games_service.h"
#include "service/calls/load_level_data_service.h"
#include "shell/analytics/analytics_utils.h"
#include "shell/audio/audio_manager.h"
#include "shell/motion/scene_object_utils.h"
#include "shell/overlay/loading_manager.h"
#include "shell/pool/object_pool_manager.h"
#include "shell/pool/object_pool_tag.h"
#include "shell/scene/scene_data.h"
#include "shell/scene/scene_loading.h"

namespace ScenesScripts::MainChoiceLevelScene::Controllers {
namespace {

using ItemScripts::MainChoiceLevel::LevelPanelScript;
using ScenesScripts::Public::AudioManager;
using ScenesScripts::Public::LoadingManager;
using ToolAnalytics::AnalyticsEvent;
using ToolAnalytics::AnalyticsUtils;
using Tools::ObjectPoolManager;
using Tools::ObjectPoolTag;
using ToolsProject::SceneData;
using Utils::StripScrollUtils;

}  // namespace

void ChoiceLevelController::Awake() {
  if (Instance && Instance != this) {
    // One strip per run: a later copy goes at once and the first one stays.
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

void ChoiceLevelController::OnDestroy() {
  // A duplicate destroyed by Awake also comes through here; the comparison keeps it from clearing
  // the pointer to the strip that stays.
  if (Instance == this) Instance = nullptr;
}

void ChoiceLevelController::Start() {
  if (Instance != this) return;
  // The pool is the process's own; its templates are ours to hand in.
  RegisterLevelPanelPool();
  // Must follow the registration, since SetUnitData takes its cards from that pool.
  ReloadLevelData();
}

void ChoiceLevelController::ReloadLevelData() {
  // Stopping the earlier routine first keeps two builds from filling the same lists at once; a
  // reload in mid-build starts again from the first card.
  StopCoroutine(building_);
  building_ = StartCoroutine(SetUnitData());
}

engine::Routine ChoiceLevelController::SetUnitData() {
  LoadingManager::ShowLoading();
  if (levelPanelParent) {
    Tools::SceneObjectUtils::DestroyAllChildrenByTagName(levelPanelParent->gameObject(), ObjectPoolTag::LevelPanel);
  }
  levelPanelScriptList.clear();
  levelModelList.clear();
  // With -1 the range check in RedrawCard skips the played level until a card is tapped again.
  currentLevelIndex = -1;
  target.reset();

  if (SceneData::LevelListResponseData) levelModelList = SceneData::LevelListResponseData->levels;
  // The loop can span several frames, so it walks its own copy of the list. Only pointers are
  // copied: a status changed through a card is seen through levelModelList too.
  const std::vector<LevelModelPtr> levels = levelModelList;
  const engine::Ref<ChoiceLevelController> self(this);
  for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
    engine::GameObject* card =
        ObjectPoolManager::Instance ? ObjectPoolManager::Instance->GetPooledObject(ObjectPoolTag::LevelPanel) : nullptr;
    auto* script = card ? card->GetComponent<LevelPanelScript>() : nullptr;
    if (script) {
      if (levelPanelParent) card->SetParent(levelPanelParent->gameObject(), false);
      levelPanelScriptList.emplace_back(script);
      script->SetLevel(levels[i], i, levels);
      script->clickCallback = [self, i](LevelModelPtr level) {
        if (self) self->OpenLevel(level, i);
      };
      // Later open cards overwrite earlier ones, so the scroll target ends as the last open card:
      // with cards 0 to 2 open and the rest locked it is card 2. Card 0 counts in any case, which
      // gives the strip a target even if the others are locked.
      if (!script->isLock || i == 0) target = script->GetRootRectTransform();
    }
    // Pauses after the cards that EndsBuildFrame picks, which spreads a long list over several
    // frames.
    if (StripScrollUtils::EndsBuildFrame(i)) co_await engine::NextFrame();
  }

  // Card positions and the content width come from the layout, so it has to be brought up to date
  // before the scroll position is worked out from them.
  if (levelPanelParent) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(levelPanelParent.get());
  ScrollToTargetPosition();
  LoadingManager::HideLoading();
}

void ChoiceLevelController::ScrollToTargetPosition() {
  if (!target || !levelPanelParent || !rootRectTransform || !scrollRect) return;
  const auto position = StripScrollUtils::ScrollPosition(levelPanelParent->rect().width, rootRectTransform->rect().width,
                                                         target->anchoredPosition().x);
  // The helper may return no position; the strip then stays where it is.
  if (position) scrollRect->SetHorizontalNormalizedPosition(*position);
}

int ChoiceLevelController::GetFirstLockIndex() const {
  for (int i = 0; i < static_cast<int>(levelModelList.size()); ++i)
    if (levelModelList[i] && levelModelList[i]->status == 0) return i;
  return -1;
}

void ChoiceLevelController::RedrawCard(int index) {
  // Callers may pass -1 for "no such card". The second bound matters while the strip is still
  // being built and has fewer cards than levels.
  if (index < 0 || index >= static_cast<int>(levelModelList.size()) ||
      index >= static_cast<int>(levelPanelScriptList.size()))
    return;
  if (LevelPanelScript* card = levelPanelScriptList[index].get()) card->SetLevel(levelModelList[index], index, levelModelList);
}

void ChoiceLevelController::ShowLevelPanel() {
  if (levelPanelObject) levelPanelObject->SetActive(true);
  // Games add gems to the level they were played on; its card and the lock of the first
  // locked level may look different now.
  RedrawCard(currentLevelIndex);
  RedrawCard(GetFirstLockIndex());
}

void ChoiceLevelController::HideLevelPanel() {
  // Only the child panel is switched off, not the controller's own object. Disabling the cards
  // also makes a lock that is fading out finish at once, through their OnDisable.
  if (levelPanelObject) levelPanelObject->SetActive(false);
}

void ChoiceLevelController::OpenLevel(const LevelModelPtr& level, int index) {
  if (!level) return;
  AudioManager::PlayButtonClickSound();
  // Both the level and its index are stored before the requests start: the record for the next
  // scenes, the index for the redraw on return.
  SceneData::CurrentLevelModel = level;
  currentLevelIndex = index;
  LoadLevelData(level->levelId, level->levelName);
}

void ChoiceLevelController::LoadLevelData(const std::string& levelId, const std::string& levelName) {
  const engine::Ref<ChoiceLevelController> self(this);
  PublicServer::LoadLevelDataService::LoadLevelData(this, levelId, [self, levelId, levelName](auto reply) {
    // The reply may arrive after the strip is gone, hence the check on self. Without a reply the
    // chain ends here and the map stays open.
    if (!self || !reply) return;
    SceneData::LevelData = reply->data;
    self->LoadGamesInfo(levelId, levelName);
  });
}

void ChoiceLevelController::LoadGamesInfo(const std::string& levelId, const std::string& levelName) {
  // This callback touches only static data and its own copy of the name, so it needs no reference
  // to the controller.
  PublicServer::GetGamesService::GetGamesInfoData(this, levelId, [levelName](auto reply) {
    if (!reply) return;
    SceneData::GetGamesResponseData = reply->data;
    AnalyticsUtils::Event(AnalyticsEvent::MainChoiceLevelSceneEnterLevelClick, "levelName", levelName);
    ToolsProject::LoadScene(ToolsProject::SceneName::SelectGameScene);
  });
}

}  // namespace ScenesScripts::MainChoiceLevelScene::Controllers
