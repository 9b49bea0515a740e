#pragma once
// Removing the account, confirmed with an SMS code.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "service/messages/messages.h"

namespace engine {
class Component;
}

namespace ScenesScripts::PublicServer {

struct LoginOffService {
  static void LoginOff(engine::Component* host, const std::string& smsCode,
                       std::function<void(std::shared_ptr<BaseResponseModel>)> onSuccess = {},
                       std::function<void()> onError = {});
};

}  // namespace ScenesScripts::PublicServer
