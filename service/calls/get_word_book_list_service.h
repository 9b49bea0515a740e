#pragma once
// The textbooks to choose from, by school stage and edition.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "service/messages/messages.h"

namespace engine {
class Component;
}

namespace ScenesScripts::PublicServer {

struct GetWordBookListService {
  static void GetWordBookListData(engine::Component* host,
                                  std::function<void(std::shared_ptr<GetWordBookListResponse>)> onSuccess = {},
                                  std::function<void()> onError = {});
};

}  // namespace ScenesScripts::PublicServer
