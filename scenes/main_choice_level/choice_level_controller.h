#pragma once
// The strip of level cards. It outlives the map scene: built once from the level list,
// hidden while the user is elsewhere and shown again with the played level's card
// redrawn; rebuilt only when another scene has fetched a new level list.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "service/messages/level_records.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace ItemScripts::MainChoiceLevel {
class LevelPanelScript;
}

namespace ScenesScripts::MainChoiceLevelScene::Controllers {

using ScenesScripts::PublicServer::LevelModelPtr;

class ChoiceLevelController : public engine::Component {
 public:
  static inline ChoiceLevelController* Instance = nullptr;

  engine::Ref<engine::RectTransform> rootRectTransform;
  engine::Ref<engine::RectTransform> levelPanelParent;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::RectTransform> target;
  engine::Ref<engine::GameObject> levelPanelObject;
  std::vector<LevelModelPtr> levelModelList;
  std::vector<engine::Ref<ItemScripts::MainChoiceLevel::LevelPanelScript>> levelPanelScriptList;
  int currentLevelIndex = -1;

  engine::Routine SetUnitData();
  void ReloadLevelData();
  void ShowLevelPanel();
  void HideLevelPanel();
  void LoadLevelData(const std::string& levelId, const std::string& levelName);
  void LoadGamesInfo(const std::string& levelId, const std::string& levelName);
  void ScrollToTargetPosition();
  int GetFirstLockIndex() const;

  // True while SetUnitData is still building the strip.
  bool IsBuilding() const { return building_.IsRunning(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OpenLevel(const LevelModelPtr& level, int index);
  void RedrawCard(int index);
  engine::Coroutine building_;
};

}  // namespace ScenesScripts::MainChoiceLevelScene::Controllers
