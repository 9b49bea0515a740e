#pragma once
// The user's progress: learned-word counters and the current textbook. An expired
// sign-in goes back to the caller.
#include <functional>
#include <memory>

#include "service/messages/messages.h"

namespace engine {
class Component;
}

namespace ScenesScripts::PublicServer {

struct GetCurrentService {
  static void GetCurrentData(engine::Component* host,
                             std::function<void(std::shared_ptr<CurrentResponseModel>)> onSuccess = {},
                             std::function<void()> onError = {}, std::function<void()> onErrorTokenExpire = {});
};

}  // namespace ScenesScripts::PublicServer
