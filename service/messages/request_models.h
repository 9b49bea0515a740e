/*
 * Holds the request messages, one small record per call, whose Fields() give the codec the key
 * names for a body or a query. The caller fills in the members it needs and leaves the others
 * unset. Numbers are plain integers with a default of 0, so unlike the optional texts they have no
 * unset state.
 */
#pragma once
// Messages the app sends. Texts are optional: a body writes an unset text as "", a
// query leaves it out.
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "service/json/json_codec.h"

namespace ScenesScripts::PublicServer {

using OptionalText = std::optional<std::string>;

struct SmsCodeRequestModel {
  OptionalText phone;
  // The default 0 is neither of the two kinds, so the caller must set it.
  int type = 0;  // 1 sign-in code, 2 account-removal code
  static constexpr auto Fields() {
    return std::make_tuple(Field("phone", &SmsCodeRequestModel::phone),
                           Field("type", &SmsCodeRequestModel::type));
  }
};

// The code is one requested earlier with SmsCodeRequestModel of type 1 for the same phone.
struct LoginRequestModel {
  OptionalText phone;
  OptionalText smsCode;
  static constexpr auto Fields() {
    return std::make_tuple(Field("phone", &LoginRequestModel::phone),
                           Field("smsCode", &LoginRequestModel::smsCode));
  }
};

struct ChangeBookRequestModel {
  OptionalText bookId;
  static constexpr auto Fields() { return std::make_tuple(Field("bookId", &ChangeBookRequestModel::bookId)); }
};

struct LoadLevelDataRequestModel {
  OptionalText levelId;
  static constexpr auto Fields() {
    return std::make_tuple(Field("levelId", &LoadLevelDataRequestModel::levelId));
  }
};

// Reports the result of one finished game, tied to its level, book and game.
struct CommitRequestModel {
  OptionalText levelId;
  OptionalText bookId;
  OptionalText gameId;
  int gems = 0;
  // The default equals a loss, so a win has to be set explicitly; a forgotten status is sent as
  // lost.
  int status = 0;  // 1 won, 0 lost
  static constexpr auto Fields() {
    return std::make_tuple(Field("levelId", &CommitRequestModel::levelId),
                           Field("bookId", &CommitRequestModel::bookId),
                           Field("gameId", &CommitRequestModel::gameId),
                           Field("gems", &CommitRequestModel::gems),
                           Field("status", &CommitRequestModel::status));
  }
};

struct UnLockRequestModel {
  OptionalText levelId;
  static constexpr auto Fields() { return std::make_tuple(Field("levelId", &UnLockRequestModel::levelId)); }
};

// Only the value being changed is set; the body still carries both keys.
struct ChangeUserInfoRequestModel {
  // With avatar set to "a.png" and nickName unset, the body holds "a.png" for avatar and "" for
  // nickName.
  OptionalText avatar;
  OptionalText nickName;
  static constexpr auto Fields() {
    return std::make_tuple(Field("avatar", &ChangeUserInfoRequestModel::avatar),
                           Field("nickName", &ChangeUserInfoRequestModel::nickName));
  }
};

struct CommitSuggestRequestModel {
  OptionalText suggest;
  static constexpr auto Fields() {
    return std::make_tuple(Field("suggest", &CommitSuggestRequestModel::suggest));
  }
};

// Carries no phone, only the code, which is one requested with type 2.
struct LoginOffRequestModel {
  OptionalText smsCode;
  static constexpr auto Fields() { return std::make_tuple(Field("smsCode", &LoginOffRequestModel::smsCode)); }
};

// The names matter, not the numbers: ToString maps each value to text, so reordering is harmless.
// A new entry also needs a case there, or it yields "".
enum class CommonInfoParameter {
  LXWM,    // contact information (display text)
  GYWM,    // about-us page address
  YSZC,    // privacy-policy page address
  YHFWXY,  // user-agreement page address
};

std::string_view ToString(CommonInfoParameter parameter);

struct GetCommonInfoRequestModel {
  // Held as text and not as the enum, so fill it from ToString. That returns a string_view, which
  // needs an explicit conversion to std::string.
  OptionalText infoCode;  // a CommonInfoParameter name
  static constexpr auto Fields() {
    return std::make_tuple(Field("infoCode", &GetCommonInfoRequestModel::infoCode));
  }
};

struct GetGamesRequestModel {
  OptionalText levelId;
  static constexpr auto Fields() { return std::make_tuple(Field("levelId", &GetGamesRequestModel::levelId)); }
};

struct GetRandomPlayersRequestModel {
  // Not optional, so a caller that forgets it asks for 0 players.
  int count = 0;
  static constexpr auto Fields() {
    return std::make_tuple(Field("count", &GetRandomPlayersRequestModel::count));
  }
};

// The app sets only bookId, so the query is bookId alone.
struct LevelListRequestModel {
  OptionalText bookId;
  // The page values are optional texts and not integers, so that unset ones drop out of the query;
  // an int would be sent as 0.
  OptionalText pageIndex;
  OptionalText pageSize;
  static constexpr auto Fields() {
    return std::make_tuple(Field("bookId", &LevelListRequestModel::bookId),
                           Field("pageIndex", &LevelListRequestModel::pageIndex),
                           Field("pageSize", &LevelListRequestModel::pageSize));
  }
};

}  // namespace ScenesScripts::PublicServer
