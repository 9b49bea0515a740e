#pragma once
// The signed-in user's profile. An expired sign-in goes back to the caller.
#include <functional>
#include <memory>

#include "service/messages/messages.h"

namespace engine {
class Component;
}

namespace ScenesScripts::PublicServer {

struct UserInfoService {
  static void GetUserInfoData(engine::Component* host, bool isShowTokenToast,
                              std::function<void(std::shared_ptr<UserInfoResponseModel>)> onSuccess = {},
                              std::function<void()> onError = {}, std::function<void()> onErrorTokenExpire = {});
};

}  // namespace ScenesScripts::PublicServer
