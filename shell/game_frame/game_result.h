#pragma once
// A finished game's result as it is reported: drawn once when the game ends and sent
// as it stands until the service accepts it, so a resend never draws again and the
// service, seeing the same key, counts it once.
#include <string>

namespace ScenesScripts::Public {

struct GameResult {
  int gems = 0;
  int status = 0;              // 1 won, 0 lost (the commit's status)
  std::string idempotencyKey;  // 128 random bits in hex, the same on every send

  // A new result with a fresh key from the system's random source.
  static GameResult Finished(int gems, bool isWin);
  bool isWin() const { return status == 1; }
};

}  // namespace ScenesScripts::Public
