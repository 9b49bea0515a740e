#pragma once
// The service's behaviour behind the HTTP routes: accounts, sign-in codes, tokens,
// books, levels, commits, unlocks and the info calls. Every public call is safe to make
// from several request threads (one lock around the database).

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "content_service/src/content_catalogue.h"
#include "content_service/src/service_options.h"
#include "content_service/src/sqlite_db.h"

namespace content {

using Json = nlohmann::ordered_json;

// Body codes besides 200 and 401.
enum BodyCode : int {
  kOk = 200,
  kBadRequest = 400,
  kUnauthorized = 401,
  kForbidden = 403,
  kNotFound = 404,
  kTooManyRequests = 429,
  kServerError = 500,
};

struct ApiResult {
  int code = kOk;
  std::string msg = "success";
  std::optional<Json> data;

  static ApiResult Ok(std::optional<Json> data = std::nullopt) { return {kOk, "success", std::move(data)}; }
  static ApiResult Error(int code, std::string msg) { return {code, std::move(msg), std::nullopt}; }
};

struct User {
  std::int64_t id = 0;
  std::string phone, nickName, avatarFile, bookId;
};

class ContentServiceCore {
 public:
  ContentServiceCore(ServiceOptions options, std::unique_ptr<Catalogue> catalogue);

  // Base of handed-out addresses, e.g. "http://127.0.0.1:8080" (set once the port is known).
  void SetPublicBase(std::string base);
  const std::string& publicBase() const { return public_base_; }
  const Catalogue& catalogue() const { return *catalogue_; }
  const ServiceOptions& options() const { return options_; }

  // The user of an "Authorization: Bearer <token>" header, if the token is known and live.
  std::optional<User> Authenticate(const std::string& authorizationHeader);

  ApiResult SendSmsCode(const Json& body, const std::optional<User>& user);
  ApiResult Login(const Json& body);
  ApiResult UserInfo(const User& user);
  ApiResult UpdateInfo(const User& user, const Json& body);
  ApiResult RemoveAccount(const User& user, const Json& body);
  ApiResult CommitSuggest(const User& user, const Json& body);

  ApiResult Books() const;
  ApiResult ChangeBook(const User& user, const Json& body);
  ApiResult Current(const User& user);
  ApiResult LevelList(const User& user, const std::string& bookId);
  ApiResult LoadLevelData(const User& user, const Json& body);
  ApiResult Games(const User& user, const std::string& levelId);
  // A non-empty idempotencyKey (the "Idempotency-Key" header) makes a resent commit
  // count once per user: the second one answers success without recording again.
  ApiResult Commit(const User& user, const Json& body, const std::string& idempotencyKey = {});
  ApiResult Unlock(const User& user, const Json& body);
  ApiResult RandomPlayers(const std::string& count) const;
  ApiResult AllAvatars() const;
  ApiResult CommonInfo(const std::string& infoCode) const;
  ApiResult CheckAppUpdate(const std::string& appVersion) const;

  std::string MediaUrl(const std::string& relativePath) const;

 private:
  ApiResult CheckSmsCode(const std::string& phone, int type, const std::string& code);
  bool WrongTriesLockedOut(const std::string& phone);
  bool IsLevelOpen(std::int64_t userId, const LevelEntry& level);
  std::int64_t GainedGems(std::int64_t userId, const std::string& levelId);
  Json ElementJson(const WordEntry& word) const;
  Json PlayerJson(const PlayerEntry& player) const;

  ServiceOptions options_;
  std::unique_ptr<Catalogue> catalogue_;
  std::string public_base_;
  std::mutex mutex_;
  Database db_;
};

// Field readers for request bodies: a missing key reads as "" / nullopt; a key of the
// wrong type throws FieldError, which the routes answer with code 400.
struct FieldError {
  std::string message;
};
std::string TextField(const Json& body, const char* key);
std::optional<long long> IntField(const Json& body, const char* key);

bool IsValidUtf8(const std::string& text);
std::size_t Utf8Length(const std::string& text);

}  // namespace content
