#pragma once
// The process-wide hand-off record: the user's choices and the latest service replies,
// carried from scene to scene. It starts from the offline defaults and is never
// stored. Reply objects are shared: CurrentLevelModel is an entry of the level list,
// and AddGems changes them in place.
#include <string>

#include "service/messages/game_records.h"
#include "service/messages/level_records.h"
#include "service/messages/user_records.h"

namespace ToolsProject {

struct SceneData {
  static std::string WordJsonName;
  static std::string bookFolderName;
  static std::string unitFolderName;
  static bool IsSentence;
  static bool IsShowBack;
  static bool IsEnglishToChinese;
  static bool IsReloadLevelData;
  static ScenesScripts::PublicServer::UserInfoResponseDataPtr UserInfoResponseData;
  static ScenesScripts::PublicServer::CurrentResponseDataPtr CurrentResponseData;
  static ScenesScripts::PublicServer::LevelListResponseDataPtr LevelListResponseData;
  static ScenesScripts::PublicServer::LevelDataPtr LevelData;
  static ScenesScripts::PublicServer::LevelModelPtr CurrentLevelModel;
  static ScenesScripts::PublicServer::GetGamesResponseDataPtr GetGamesResponseData;
  static std::string GameId;
  static std::string JumpUrl;
  static std::string JumpUrlTitle;
  static std::string FromScene;

  // Applies a finished game's result after the service accepted its commit: the
  // level's gems, the game's counters and, once the level is at or above its target,
  // the learned-word counters (on every such call).
  static void AddGems(int gems, bool isWin);

  // Back to the initial values, rebuilt from the offline defaults (after the app has
  // applied its address settings, and between tests).
  static void Reset();
};

}  // namespace ToolsProject
