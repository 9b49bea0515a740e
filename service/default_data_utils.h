#pragma once
// Placeholder replies the hand-off record holds before the service has answered, so
// every scene can be opened and drawn. Each call builds a new object graph.
#include <string>

#include "service/messages/game_records.h"
#include "service/messages/level_records.h"
#include "service/messages/user_records.h"

namespace ScenesScripts::PublicServer {

struct DefaultDataUtils {
  static UserInfoResponseDataPtr CreateUserInfoResponse();
  static CurrentResponseDataPtr CreateCurrentResponseData();
  static LevelListResponseDataPtr CreateLevelListResponseData();
  static LevelDataPtr GetLevelData();
  static GetGamesResponseDataPtr CreateGetGamesResponseData();

  // A setting, read when the defaults are built: the web host of the placeholder media
  // and avatars. The first two words point into the resource server (AddressUtils).
  static std::string& PlaceholderHost();

  static constexpr const char* kPlaceholderBookId = "default";
  static constexpr const char* kDefaultBookName = "冀教版三年级起点三年级上";
};

}  // namespace ScenesScripts::PublicServer
