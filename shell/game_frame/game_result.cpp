/*
 * Turns a win or loss into status 1 or 0 and draws the key.
 */
#include "shell/game_frame/game_result.h"

#include "engine/platform/platform.h"

namespace ScenesScripts::Public {

GameResult GameResult::Finished(int gems, bool isWin) {
  return GameResult{gems, isWin ? 1 : 0, engine::Platform::RandomHex(16)};
}

}  // namespace ScenesScripts::Public
