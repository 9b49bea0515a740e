/*
 * Declares a single static request that takes the book id and answers through two callbacks; both
 * default to empty functions, so a caller may leave out either one.
 */
#pragma once
// Switching the user to another textbook.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "service/messages/messages.h"

namespace engine {
class Component;
}

namespace ScenesScripts::PublicServer {

struct ChangeBookService {
  static void ChangeBookData(engine::Component* host, const std::string& bookId,
                             std::function<void(std::shared_ptr<ChangeBookResponseModel>)> onSuccess = {},
                             std::function<void()> onError = {});
};

}  // namespace ScenesScripts::PublicServer
