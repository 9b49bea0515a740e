#pragma once
// Computer players (names and avatars) for the four-seat games.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "service/messages/messages.h"

namespace engine {
class Component;
}

namespace ScenesScripts::PublicServer {

struct GetRandomPlayersService {
  static void GetRandomPlayers(engine::Component* host, int playerNum,
                               std::function<void(std::shared_ptr<GetRandomPlayersResponseModel>)> onSuccess = {},
                               std::function<void()> onError = {});
};

}  // namespace ScenesScripts::PublicServer
