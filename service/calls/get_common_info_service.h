#pragma once
// About, privacy and agreement page addresses and the contact text. Sent without
// the common headers: it is asked for before sign-in.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "service/messages/messages.h"

namespace engine {
class Component;
}

namespace ScenesScripts::PublicServer {

struct GetCommonInfoService {
  static void GetCommonInfoData(engine::Component* host, CommonInfoParameter commonInfoParameter,
                                std::function<void(std::shared_ptr<GetCommonInfoResponseModel>)> onSuccess = {},
                                std::function<void()> onError = {}, std::function<void()> onErrorTokenExpire = {});
};

}  // namespace ScenesScripts::PublicServer
