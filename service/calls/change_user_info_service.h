#pragma once
// Changing the avatar or the nickname; the one not being changed stays unset.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "service/messages/messages.h"

namespace engine {
class Component;
}

namespace ScenesScripts::PublicServer {

struct ChangeUserInfoService {
  static void ChangeUserInfoData(engine::Component* host, const std::optional<std::string>& avatar,
                                 const std::optional<std::string>& nickName,
                                 std::function<void(std::shared_ptr<ChangeUserInfoResponseModel>)> onSuccess = {},
                                 std::function<void()> onError = {});
};

}  // namespace ScenesScripts::PublicServer
