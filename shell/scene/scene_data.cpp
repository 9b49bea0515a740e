/*
 * Keeps the state that scenes share in static members and fills it through Reset, which runs once
 * during static initialisation and again whenever a caller wants the defaults back. AddGems works
 * on the objects behind the pointers, so a change to CurrentLevelModel shows in the level list
 * while it is an entry of that list.
 */
#include "shell/scene/scene_data.h"

#include <algorithm>

#include "service/default_data_utils.h"
// Included before the definitions below so that AddressUtils::AddressPre, which the
// defaults read, is initialised first.
#include "service/media/address_utils.h"
#include "shell/scene/game_code.h"

namespace ToolsProject {
namespace {

using ScenesScripts::PublicServer::DefaultDataUtils;

constexpr const char* kWordJsonName = "cet4";
constexpr const char* kBookFolderName = "renjiaoban_8_shang";
constexpr const char* kUnitFolderName = "unit_1";
constexpr const char* kGameId = "1";
constexpr const char* kJumpUrl = "http://127.0.0.1:8765/";
constexpr const char* kJumpUrlTitle = "关于我们";

// Null for an absent or empty list, which leaves no current level and makes AddGems do nothing.
ScenesScripts::PublicServer::LevelModelPtr FirstLevel(
    const ScenesScripts::PublicServer::LevelListResponseDataPtr& list) {
  return list && !list->levels.empty() ? list->levels.front() : nullptr;
}

}  // namespace

std::string SceneData::WordJsonName;
std::string SceneData::bookFolderName;
std::string SceneData::unitFolderName;
bool SceneData::IsSentence = false;
bool SceneData::IsShowBack = false;
bool SceneData::IsEnglishToChinese = true;
bool SceneData::IsReloadLevelData = false;
ScenesScripts::PublicServer::UserInfoResponseDataPtr SceneData::UserInfoResponseData;
ScenesScripts::PublicServer::CurrentResponseDataPtr SceneData::CurrentResponseData;
ScenesScripts::PublicServer::LevelListResponseDataPtr SceneData::LevelListResponseData;
ScenesScripts::PublicServer::LevelDataPtr SceneData::LevelData;
ScenesScripts::PublicServer::LevelModelPtr SceneData::CurrentLevelModel;
ScenesScripts::PublicServer::GetGamesResponseDataPtr SceneData::GetGamesResponseData;
std::string SceneData::GameId;
std::string SceneData::JumpUrl;
std::string SceneData::JumpUrlTitle;
std::string SceneData::FromScene;

// Runs after the definitions above (same translation unit, later in order), so the
// initial values live in one place: Reset().
[[maybe_unused]] const bool kSceneDataInitialised = (SceneData::Reset(), true);

void SceneData::AddGems(int gems, bool isWin) {
  if (!CurrentLevelModel) return;
  CurrentLevelModel->gainGems += gems;

  // GameId must match an entry of the games reply; otherwise the play, win and gem counters are
  // skipped and the level still keeps its gems.
  if (auto game = GameUtils::GetGameById(GetGamesResponseData, GameId)) {
    game->totalPlayCount += 1;
    if (isWin) game->totalWinCount += 1;
    game->totalGems += gems;
  }

  // Tested after the addition, so this game's gems count: 8 held plus 3 won against a target of 10
  // gives 11 and goes on to the word counters.
  if (CurrentLevelModel->gainGems < CurrentLevelModel->targetGems) return;
  if (!CurrentResponseData) return;
  CurrentResponseData->wordHasLearn += CurrentLevelModel->wordCount;
  // Clamped at zero: with 15 words waiting and a level of 20, the waiting count becomes 0 while
  // the learned count still rises by 20.
  CurrentResponseData->wordWaitForLearn =
      std::max(0, CurrentResponseData->wordWaitForLearn - CurrentLevelModel->wordCount);
}

void SceneData::Reset() {
  WordJsonName = kWordJsonName;
  bookFolderName = kBookFolderName;
  unitFolderName = kUnitFolderName;
  IsSentence = false;
  IsShowBack = false;
  IsEnglishToChinese = true;
  IsReloadLevelData = false;
  UserInfoResponseData = DefaultDataUtils::CreateUserInfoResponse();
  CurrentResponseData = DefaultDataUtils::CreateCurrentResponseData();
  LevelListResponseData = DefaultDataUtils::CreateLevelListResponseData();
  LevelData = DefaultDataUtils::GetLevelData();
  // Must follow the new level list; taken earlier, it would point into the list being replaced.
  CurrentLevelModel = FirstLevel(LevelListResponseData);
  GetGamesResponseData = DefaultDataUtils::CreateGetGamesResponseData();
  GameId = kGameId;
  JumpUrl = kJumpUrl;
  JumpUrlTitle = kJumpUrlTitle;
  FromScene.clear();
}

}  // namespace ToolsProject
