#pragma once
// The avatar pictures a user can choose from.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "service/messages/messages.h"

namespace engine {
class Component;
}

namespace ScenesScripts::PublicServer {

struct GetAllAvatarService {
  static void GetCurrentData(engine::Component* host,
                             std::function<void(std::shared_ptr<GetAllAvatarResponseModel>)> onSuccess = {},
                             std::function<void()> onError = {});
};

}  // namespace ScenesScripts::PublicServer
