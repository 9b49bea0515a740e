#pragma once
// Who sits at a four-seat table: seat 0 is the signed-in user, seats 1 to 3 are the
// computer players the random-players call returned. A reply with fewer than three
// players is topped up from the offline default players, so every seat has a name.
#include <string>
#include <vector>

#include "service/messages/level_records.h"
#include "service/messages/user_records.h"

namespace ScenesScripts::Public {

inline constexpr int kTableSeatCount = 4;
inline constexpr int kTableComputerSeatCount = kTableSeatCount - 1;
inline constexpr const char* kTableDefaultNickName = "玩家";

struct SeatNameAvatar {
  std::string name;
  std::string avatar;
  bool operator==(const SeatNameAvatar&) const = default;
};

struct TableSeatUtils {
  // Four (name, avatar) pairs in seat order: the user (an unset name shows "玩家"),
  // then the first three received players, then default players for missing seats.
  static std::vector<SeatNameAvatar> SeatNamesAndAvatars(
      const ScenesScripts::PublicServer::UserInfoResponseDataPtr& user,
      const std::vector<ScenesScripts::PublicServer::RandomPlayerDataPtr>& players);
};

}  // namespace ScenesScripts::Public
