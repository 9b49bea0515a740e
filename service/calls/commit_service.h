#pragma once
// Reporting a finished game. Callers change local counters only after its success.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "service/messages/messages.h"

namespace engine {
class Component;
}

namespace ScenesScripts::PublicServer {

struct CommitService {
  // status: 1 won, 0 lost. Without isShowLoading no overlay is shown, but it is still
  // hidden when the reply arrives.
  static void SetCommit(engine::Component* host, const std::string& levelId, const std::string& bookId,
                        const std::string& gameId, int gems, int status, bool isShowLoading,
                        std::function<void(std::shared_ptr<CommitResponseModel>)> onSuccess = {},
                        std::function<void()> onError = {});
  // Level, textbook and game from SceneData.
  static void SetCommit(engine::Component* host, int gems, int status, bool isShowLoading,
                        std::function<void(std::shared_ptr<CommitResponseModel>)> onSuccess = {},
                        std::function<void()> onError = {});
};

}  // namespace ScenesScripts::PublicServer
