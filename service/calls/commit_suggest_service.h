/*
 * Declares one static request for a text and two optional callbacks; engine::Component is only
 * forward-declared, which is enough for the pointer and keeps the engine header out.
 */
#pragma once
// Sending the user's feedback text.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "service/messages/messages.h"

namespace engine {
class Component;
}

namespace ScenesScripts::PublicServer {

struct CommitSuggestService {
  static void CommitSuggest(engine::Component* host, const std::string& suggest,
                            std::function<void(std::shared_ptr<BaseResponseModel>)> onSuccess = {},
                            std::function<void()> onError = {});
};

}  // namespace ScenesScripts::PublicServer
