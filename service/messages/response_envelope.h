#pragma once
// Replies that carry only the envelope: "code" (200 success, 401 sign-in expired, else
// an error) and "msg" (the error text shown to the user).
#include <optional>
#include <string>
#include <tuple>

#include "service/json/json_codec.h"

namespace ScenesScripts::PublicServer {

constexpr int kResponseCodeSuccess = 200;
constexpr int kResponseCodeTokenExpired = 401;

// One distinct type per reply, all with the same two fields.
template <class Tag>
struct EnvelopeOnlyResponse {
  int code = 0;
  std::optional<std::string> msg;
  static constexpr auto Fields() {
    return std::make_tuple(Field("code", &EnvelopeOnlyResponse::code),
                           Field("msg", &EnvelopeOnlyResponse::msg));
  }
};

using BaseResponseModel = EnvelopeOnlyResponse<struct BaseResponseTag>;
using ChangeBookResponseModel = EnvelopeOnlyResponse<struct ChangeBookResponseTag>;
using ChangeUserInfoResponseModel = EnvelopeOnlyResponse<struct ChangeUserInfoResponseTag>;
using CommitResponseModel = EnvelopeOnlyResponse<struct CommitResponseTag>;
using UnLockResponseModel = EnvelopeOnlyResponse<struct UnLockResponseTag>;
using SmsCodeModel = EnvelopeOnlyResponse<struct SmsCodeTag>;

}  // namespace ScenesScripts::PublicServer
