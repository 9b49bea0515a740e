#pragma once
// The games of one level with this user's counters. An expired sign-in stays on
// the level map.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "service/messages/messages.h"

namespace engine {
class Component;
}

namespace ScenesScripts::PublicServer {

struct GetGamesService {
  static void GetGamesInfoData(engine::Component* host, const std::string& levelId,
                               std::function<void(std::shared_ptr<GetGamesResponseModel>)> onSuccess = {},
                               std::function<void()> onError = {});
};

}  // namespace ScenesScripts::PublicServer
