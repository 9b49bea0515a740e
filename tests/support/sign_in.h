#pragma once
// A sign-in through the content service as the login screen makes it: the code sent to
// the phone, then exchanged for a token.
#include <string>

#include "engine/core/component.h"
#include "engine/testing/headless_driver.h"
#include "service/calls/login_service.h"
#include "tests/support/content_service_process.h"

namespace test_support {

// The token, or "" when either step has no answer within `seconds` of game time.
inline std::string SignIn(engine::testing::HeadlessDriver& driver, engine::Component* host, const std::string& phone,
                          double seconds = 10) {
  using ScenesScripts::PublicServer::LoginService;
  bool sent = false;
  LoginService::SendSmsCode(host, phone, 1, [&] { sent = true; });
  if (!driver.RunUntil([&] { return sent; }, seconds)) return "";
  std::string token;
  LoginService::GetLoginRequestData(host, phone, kSmsCode, [&](auto reply) {
    if (reply && reply->data) token = reply->data->token;
  });
  driver.RunUntil([&] { return !token.empty(); }, seconds);
  return token;
}

}  // namespace test_support
