/*
 * Builds each endpoint as a new string on every call, from one shared base string. A string
 * obtained earlier is a copy and keeps the old base after a change, so callers should ask again
 * for each request. Because cache names are hashes of the full URL, a changed base also leads to
 * different cache files.
 */
#pragma once
// Addresses of the content service. BaseUrl is a setting the app sets at start-up;
// every endpoint is BaseUrl followed by its path, so it follows a changed BaseUrl.
#include <string>

namespace Config {

struct UrlConfig {
  // Must not end in a slash, since each path starts with one: a trailing slash would give
  // "//app/user/login". Being an inline static, it is one object for the whole program.
  static inline std::string BaseUrl = "http://127.0.0.1:8765";

  static std::string LoginUrl() { return BaseUrl + "/app/user/login"; }
  static std::string SmsCodeUrl() { return BaseUrl + "/app/common/getSmsCode"; }
  static std::string GetWordBookListUrl() { return BaseUrl + "/app/book/getBooks"; }
  static std::string GetUserInfoUrl() { return BaseUrl + "/app/user/getInfo"; }
  static std::string GetLevelListUrl() { return BaseUrl + "/app/level/getLevelList"; }
  static std::string GetCurrentUrl() { return BaseUrl + "/app/level/getCurrent"; }
  static std::string ChangeBookUrl() { return BaseUrl + "/app/book/changeBook"; }
  static std::string LoadLevelDataUrl() { return BaseUrl + "/app/level/loadLevelData"; }
  // This path lies under /app/member, while reading the profile uses /app/user.
  static std::string ChangeUserInfoUrl() { return BaseUrl + "/app/member/updateInfo"; }
  static std::string GetGamesUrl() { return BaseUrl + "/app/game/getGames"; }
  // Level results go to "commit" under /app/level; CommitSuggestUrl is a separate endpoint under
  // /app/common.
  static std::string ReportResultUrl() { return BaseUrl + "/app/level/commit"; }
  static std::string UnlockLevelUrl() { return BaseUrl + "/app/level/unlock"; }
  static std::string GetAllAvatarUrl() { return BaseUrl + "/app/common/getAllAvatar"; }
  static std::string GetRandomPlayerUrl() { return BaseUrl + "/app/level/getRandomPlayers"; }
  static std::string GetCommonInfoUrl() { return BaseUrl + "/app/common/getCommonInfo"; }
  static std::string CommitSuggestUrl() { return BaseUrl + "/app/common/commitSuggest"; }
  static std::string LoginOffUrl() { return BaseUrl + "/app/user/loginOff"; }
  static std::string CheckAppUpdateUrl() { return BaseUrl + "/app/common/checkAppUpdate"; }
};

}  // namespace Config
