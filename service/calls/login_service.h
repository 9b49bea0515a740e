#pragma once
// Sign-in by phone: asking for the SMS code and trading it for a token.
#include <functional>
#include <memory>
#include <string>

#include "service/messages/messages.h"

namespace engine {
class Component;
}

namespace ScenesScripts::PublicServer {

struct LoginService {
  // type 1: sign-in code; type 2: account-removal code (phone "").
  static void SendSmsCode(engine::Component* host, const std::string& phoneNum, int type,
                          std::function<void()> onSuccess = {}, std::function<void()> onError = {});
  // The reply carries the bearer token; it is never logged or cached.
  static void GetLoginRequestData(engine::Component* host, const std::string& phoneNumString,
                                  const std::string& vertificationCode,
                                  std::function<void(std::shared_ptr<LoginResponseModel>)> onSuccess = {},
                                  std::function<void()> onError = {});
};

}  // namespace ScenesScripts::PublicServer
