/*
 * Plain records for the sign-in and profile replies. Each record lists its members in Fields() as
 * pairs of key text and member pointer, and the request layer uses that table to find "code" and
 * "msg" by name. The two outer models share the same envelope shape, and their payload sits behind
 * a shared_ptr that starts out null, so code that receives a reply must check `data` before using
 * it.
 */
#pragma once
// Sign-in and profile replies.
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "service/json/json_codec.h"

namespace ScenesScripts::PublicServer {

struct UserModel {
  std::string userId;
  std::string userName;
  static constexpr auto Fields() {
    return std::make_tuple(Field("userId", &UserModel::userId), Field("userName", &UserModel::userName));
  }
};

struct LoginResponseData {
  std::shared_ptr<UserModel> user;
  std::string token;  // a credential: never logged or cached
  static constexpr auto Fields() {
    return std::make_tuple(Field("user", &LoginResponseData::user), Field("token", &LoginResponseData::token));
  }
};

// The request layer recognises this exact type as the reply that carries the token, and so keeps
// its body out of the log and the cache. A different record holding a token would not get that
// treatment by itself.
struct LoginResponseModel {
  int code = 0;
  std::optional<std::string> msg;
  std::shared_ptr<LoginResponseData> data;
  static constexpr auto Fields() {
    return std::make_tuple(Field("code", &LoginResponseModel::code), Field("msg", &LoginResponseModel::msg),
                           Field("data", &LoginResponseModel::data));
  }
};

struct UserInfoResponseData {
  std::string userId;
  std::string nickName;
  std::string avatar;
  static constexpr auto Fields() {
    return std::make_tuple(Field("userId", &UserInfoResponseData::userId),
                           Field("nickName", &UserInfoResponseData::nickName),
                           Field("avatar", &UserInfoResponseData::avatar));
  }
};
using UserInfoResponseDataPtr = std::shared_ptr<UserInfoResponseData>;

struct UserInfoResponseModel {
  // The lookup by name also compares member types: `code` must stay an int and `msg` an optional
  // string, or the lookup yields their defaults, 0 and no message.
  int code = 0;
  std::optional<std::string> msg;
  UserInfoResponseDataPtr data;
  static constexpr auto Fields() {
    return std::make_tuple(Field("code", &UserInfoResponseModel::code),
                           Field("msg", &UserInfoResponseModel::msg),
                           Field("data", &UserInfoResponseModel::data));
  }
};

}  // namespace ScenesScripts::PublicServer
