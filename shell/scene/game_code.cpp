/*
 * Converts game codes to and from text through one table indexed by enum value, so the table must
 * keep the enum's order. Both model look-ups share a linear search that differs just in the field
 * compared.
 */
#include "shell/scene/game_code.h"

#include <array>

namespace ToolsProject {
namespace {

constexpr std::array<std::string_view, 8> kGameCodes = {"dcll",  "cyts",  "kcxy",  "pxfb",
                                                        "dcqmp", "dcddp", "dcdjb", "dctcs"};
// A forgotten name would leave the last slot empty and fail here; two swapped names would still
// compile.
static_assert(kGameCodes.back() == "dctcs", "one name per value");

template <class Match>
GameUtils::GameModelPtr FindGame(const GameUtils::GamesPtr& responseData, Match match) {
  if (!responseData) return nullptr;
  for (const auto& game : responseData->games) {
    // Null entries are skipped, and with duplicates the earliest one wins.
    if (game && match(*game)) return game;
  }
  return nullptr;
}

}  // namespace

std::string_view ToString(GameCodeEnum code) {
  auto index = static_cast<size_t>(code);
  return index < kGameCodes.size() ? kGameCodes[index] : std::string_view();
}

std::optional<GameCodeEnum> ParseGameCode(std::string_view code) {
  for (size_t i = 0; i < kGameCodes.size(); ++i) {
    if (kGameCodes[i] == code) return static_cast<GameCodeEnum>(i);
  }
  return std::nullopt;
}

GameUtils::GameModelPtr GameUtils::GetGameIdByCode(const GamesPtr& responseData, std::string_view gameCode) {
  return FindGame(responseData, [&](const auto& game) { return game.gameCode == gameCode; });
}

GameUtils::GameModelPtr GameUtils::GetGameById(const GamesPtr& responseData, std::string_view gameId) {
  return FindGame(responseData, [&](const auto& game) { return game.gameId == gameId; });
}

}  // namespace ToolsProject
