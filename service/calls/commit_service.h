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
  // hidden when the reply arrives. A non-empty idempotencyKey goes out as the
  // "Idempotency-Key" header: every send of one finished game carries the same key, so
  // the service counts a resent result once.
  static void SetCommit(engine::Component* host, const std::string& levelId, const std::string& bookId,
                        const std::string& gameId, int gems, int status, bool isShowLoading,
                        std::function<void(std::shared_ptr<CommitResponseModel>)> onSuccess = {},
                        std::function<void()> onError = {}, const std::string& idempotencyKey = {});
  // Level, textbook and game from SceneData.
  static void SetCommit(engine::Component* host, int gems, int status, bool isShowLoading,
                        std::function<void(std::shared_ptr<CommitResponseModel>)> onSuccess = {},
                        std::function<void()> onError = {}, const std::string& idempotencyKey = {});
};

}  // namespace ScenesScripts::PublicServer
