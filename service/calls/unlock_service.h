#pragma once
// Opening a locked level whose previous level has reached its target.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "service/messages/messages.h"

namespace engine {
class Component;
}

namespace ScenesScripts::PublicServer {

struct UnLockService {
  static void UnLockLevel(engine::Component* host, const std::string& levelId,
                          std::function<void(std::shared_ptr<UnLockResponseModel>)> onSuccess = {},
                          std::function<void()> onError = {});
};

}  // namespace ScenesScripts::PublicServer
