/*
 * Carries the list of games, each with its identity and play, gem and win counters. The outer
 * model holds the result code and message, its data holds the list, and Fields() names the JSON
 * key for each member.
 */
#pragma once
// The games of a level with this user's counters.
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "service/json/json_codec.h"

namespace ScenesScripts::PublicServer {

struct GameModel {
  std::string gameId;
  std::string gameName;
  // Kept as text, so a code the app does not know can still be stored; matching it to the enum is
  // left to the reader of the record.
  std::string gameCode;  // a GameCodeEnum code
  // The counters start at 0, so a fresh record reads as a game never played.
  int totalPlayCount = 0;
  int totalGems = 0;
  int totalWinCount = 0;
  static constexpr auto Fields() {
    return std::make_tuple(Field("gameId", &GameModel::gameId), Field("gameName", &GameModel::gameName),
                           Field("gameCode", &GameModel::gameCode),
                           Field("totalPlayCount", &GameModel::totalPlayCount),
                           Field("totalGems", &GameModel::totalGems),
                           Field("totalWinCount", &GameModel::totalWinCount));
  }
};
using GameModelPtr = std::shared_ptr<GameModel>;

struct GetGamesResponseData {
  std::vector<GameModelPtr> games;
  static constexpr auto Fields() { return std::make_tuple(Field("games", &GetGamesResponseData::games)); }
};
using GetGamesResponseDataPtr = std::shared_ptr<GetGamesResponseData>;

struct GetGamesResponseModel {
  int code = 0;
  std::optional<std::string> msg;
  // A null pointer means no data part, which differs from data with an empty games list; check the
  // pointer before the list.
  GetGamesResponseDataPtr data;
  static constexpr auto Fields() {
    return std::make_tuple(Field("code", &GetGamesResponseModel::code),
                           Field("msg", &GetGamesResponseModel::msg),
                           Field("data", &GetGamesResponseModel::data));
  }
};

}  // namespace ScenesScripts::PublicServer
