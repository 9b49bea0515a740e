#pragma once
// The eight game codes the service sends as GameModel.gameCode, and look-ups of a
// level's GameModel by code or id.
#include <optional>
#include <string_view>

#include "service/messages/game_records.h"

namespace ToolsProject {

enum class GameCodeEnum {
  dcll,   // word browser
  cyts,   // meaning to word
  kcxy,   // word to meaning
  pxfb,   // spelling
  dcqmp,  // card game
  dcddp,  // word-pair matching
  dcdjb,  // word fishing
  dctcs,  // word snake
};

// The code text, e.g. "dcll".
std::string_view ToString(GameCodeEnum code);
std::optional<GameCodeEnum> ParseGameCode(std::string_view code);

struct GameUtils {
  using GamesPtr = ScenesScripts::PublicServer::GetGamesResponseDataPtr;
  using GameModelPtr = ScenesScripts::PublicServer::GameModelPtr;

  // The first game whose gameCode equals `gameCode` (case-sensitive); null when the
  // reply is absent, has no games or none matches. Returns the whole model.
  static GameModelPtr GetGameIdByCode(const GamesPtr& responseData, std::string_view gameCode);
  // The same, matching gameId.
  static GameModelPtr GetGameById(const GamesPtr& responseData, std::string_view gameId);
};

}  // namespace ToolsProject
