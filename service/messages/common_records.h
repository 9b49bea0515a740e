/*
 * Holds the replies for avatars, common info and the update check. The outer models share one
 * shape, a code, an optional message and a data part, and their Fields() tie JSON keys to members.
 * Flags arrive as integers and are read through small helpers that accept only 1 as yes.
 */
#pragma once
// Avatars, common info (page addresses, contact text) and the update check.
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "service/json/json_codec.h"

namespace ScenesScripts::PublicServer {

struct GetAllAvatarResponseModel {
  int code = 0;
  std::optional<std::string> msg;
  // Held by value, so with no addresses it is an empty list and never a null pointer, unlike data
  // in the other two models here.
  std::vector<std::string> data;  // avatar picture addresses
  static constexpr auto Fields() {
    return std::make_tuple(Field("code", &GetAllAvatarResponseModel::code),
                           Field("msg", &GetAllAvatarResponseModel::msg),
                           Field("data", &GetAllAvatarResponseModel::data));
  }
};

struct GetCommonInfoResponseData {
  std::string info;  // a page address, or the contact text for LXWM
  static constexpr auto Fields() { return std::make_tuple(Field("info", &GetCommonInfoResponseData::info)); }
};

struct GetCommonInfoResponseModel {
  int code = 0;
  std::optional<std::string> msg;
  // Null until filled, so check it before reading info.
  std::shared_ptr<GetCommonInfoResponseData> data;
  static constexpr auto Fields() {
    return std::make_tuple(Field("code", &GetCommonInfoResponseModel::code),
                           Field("msg", &GetCommonInfoResponseModel::msg),
                           Field("data", &GetCommonInfoResponseModel::data));
  }
};

struct AppInfo {
  std::string version;
  std::string url;  // download page
  int isMust = 0;
  std::string fileSize;
  std::string platform;
  // Only exactly 1 forces the update; the default 0, or a value such as 2, does not.
  bool IsMustUpdate() const { return isMust == 1; }
  static constexpr auto Fields() {
    return std::make_tuple(Field("version", &AppInfo::version), Field("url", &AppInfo::url),
                           Field("isMust", &AppInfo::isMust), Field("fileSize", &AppInfo::fileSize),
                           Field("platform", &AppInfo::platform));
  }
};

// The two flags are independent: needUpdate says whether there is an update, and app->isMust
// whether it is forced. With needUpdate 0 and isMust 1, IsNeedUpdate is false while IsMastUpdate
// is true, so test IsNeedUpdate first.
struct CheckAppUpdateResponseData {
  int needUpdate = 0;
  std::shared_ptr<AppInfo> app;  // may be absent

  bool IsNeedUpdate() const { return needUpdate == 1; }
  // The null test comes first, so a reply without app counts as not forced.
  bool IsMastUpdate() const { return app && app->IsMustUpdate(); }
  // The store page link (a setting) on iPhone; elsewhere the download page, or "".
  std::string GetUpdateUrl() const;

  static constexpr auto Fields() {
    return std::make_tuple(Field("needUpdate", &CheckAppUpdateResponseData::needUpdate),
                           Field("app", &CheckAppUpdateResponseData::app));
  }
};

struct CheckAppUpdateResponseModel {
  int code = 0;
  std::optional<std::string> msg;
  std::shared_ptr<CheckAppUpdateResponseData> data;
  static constexpr auto Fields() {
    return std::make_tuple(Field("code", &CheckAppUpdateResponseModel::code),
                           Field("msg", &CheckAppUpdateResponseModel::msg),
                           Field("data", &CheckAppUpdateResponseModel::data));
  }
};

}  // namespace ScenesScripts::PublicServer
