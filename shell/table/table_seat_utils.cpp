/*
 * Builds the seat list by growing one vector: the user, then received players until the table is
 * full, then fillers. The vector's size serves as both the next seat's index and the stop test, so
 * four entries come back even for a null user and an empty reply.
 */
#include "shell/table/table_seat_utils.h"

#include "service/default_data_utils.h"

namespace ScenesScripts::Public {

using namespace ScenesScripts::PublicServer;

std::vector<SeatNameAvatar> TableSeatUtils::SeatNamesAndAvatars(const UserInfoResponseDataPtr& user,
                                                                const std::vector<RandomPlayerDataPtr>& players) {
  std::vector<SeatNameAvatar> seats;
  seats.reserve(kTableSeatCount);
  SeatNameAvatar self{kTableDefaultNickName, ""};
  if (user) {
    if (!user->nickName.empty()) self.name = user->nickName;
    self.avatar = user->avatar;
  }
  seats.push_back(self);
  for (const auto& player : players) {
    if (static_cast<int>(seats.size()) == kTableSeatCount) break;
    // A null entry takes no seat, so the players after it move up.
    if (player) seats.push_back({player->name, player->avatar});
  }
  if (static_cast<int>(seats.size()) < kTableSeatCount) {
    const LevelDataPtr defaults = DefaultDataUtils::GetLevelData();
    // Taken before the loop because `seats` grows in it: with the user and one player, `have` is
    // 2, so seat 2 gets default 1 and seat 3 default 2.
    const std::size_t have = seats.size();
    for (std::size_t k = 0; static_cast<int>(seats.size()) < kTableSeatCount; ++k) {
      const bool hasDefault = defaults && !defaults->players.empty();
      // Continue the default list from the seat to fill, so names do not repeat.
      const PlayerPtr& fill = hasDefault ? defaults->players[(have - 1 + k) % defaults->players.size()] : nullptr;
      if (fill) {
        seats.push_back({fill->name, fill->avatar});
      } else {
        seats.push_back({"Player" + std::to_string(seats.size()), ""});
      }
    }
  }
  return seats;
}

}  // namespace ScenesScripts::Public
