#pragma once
// The words of one level. A level without words is not entered.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "service/messages/messages.h"

namespace engine {
class Component;
}

namespace ScenesScripts::PublicServer {

struct LoadLevelDataService {
  static void LoadLevelData(engine::Component* host, const std::string& levelId,
                            std::function<void(std::shared_ptr<LoadLevelDataResponseModel>)> onSuccess = {},
                            std::function<void()> onError = {});
};

}  // namespace ScenesScripts::PublicServer
