#pragma once
// What the durability writer stores and the durability test expects to find.
#include <filesystem>
#include <string>

namespace durability {

inline constexpr const char* kRoundKey = "DurabilityRound";
inline constexpr const char* kRoundTextKey = "DurabilityRoundText";
inline constexpr int kSlots = 6;  // cache entries rewritten in turn
inline constexpr double kAudioSeconds = 1.5;
inline constexpr int kImageSide = 96;

// Marks every token so a scan of logs and files finds any copy of it.
inline constexpr const char* kTokenMark = "tok-8c1f5e-";
inline std::string Token(int round) { return kTokenMark + std::to_string(round); }

inline std::string ReplyUrl(int slot) {
  return "http://127.0.0.1:9/app/level/getLevelList?bookId=" + std::to_string(slot);
}
inline std::string AudioUrl(int slot) {
  return "http://127.0.0.1:9/media/word" + std::to_string(slot) + ".wav";
}
inline std::string ImageUrl(int slot) {
  return "http://127.0.0.1:9/media/word" + std::to_string(slot) + ".png";
}

// A reply big enough that a write of it takes a while.
inline std::string ReplyBody(int round) {
  return R"({"code":200,"msg":"ok","data":{"round":)" + std::to_string(round) + R"(,"pad":")" +
         std::string(48 * 1024, 'w') + R"("}})";
}

// Writes preferences, the sign-in token and the three media caches round after round
// until the process is killed. Each round saves two values of the settings store in one
// commit, then reports "committed <round>\n" on `reportFd` once that save has returned.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& data, int reportFd);

}  // namespace durability
