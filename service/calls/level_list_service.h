#pragma once
// The levels of one textbook, in map order. An expired sign-in goes back to the caller.
#include <functional>
#include <memory>
#include <string>

#include "service/messages/messages.h"

namespace engine {
class Component;
}

namespace ScenesScripts::PublicServer {

struct LevelListService {
  static void GetLevelListData(engine::Component* host, const std::string& bookId,
                               std::function<void(std::shared_ptr<LevelListResponseModel>)> onSuccess = {},
                               std::function<void()> onError = {}, std::function<void()> onErrorTokenExpire = {});
};

}  // namespace ScenesScripts::PublicServer
