#pragma once
// Whether a newer app version exists and whether it is compulsory.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "service/messages/messages.h"

namespace engine {
class Component;
}

namespace ScenesScripts::PublicServer {

struct CheckAppUpdateService {
  static void CheckAppUpdate(engine::Component* host, bool isShowLoading, bool isShowTokenToast, bool isLoadingToLogin,
                             std::function<void(std::shared_ptr<CheckAppUpdateResponseModel>)> onSuccess = {},
                             std::function<void()> onError = {}, std::function<void()> onErrorTokenExpire = {});
};

}  // namespace ScenesScripts::PublicServer
