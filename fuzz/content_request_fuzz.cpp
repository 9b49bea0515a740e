// The content service's endpoints behind the HTTP layer: the first byte picks the
// endpoint, the rest is its JSON body (POST) or its query value or header (GET). A
// request is answered or refused with a FieldError (code 400); any other exception
// would reach the client as a server error.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <variant>

#include "content_service/src/content_service_core.h"
#include "content_service/src/request_body.h"
#include "content_service/src/service_log.h"

namespace {

using content::ApiResult;
using content::ContentServiceCore;
using content::Json;
using content::User;

constexpr const char* kPhone = "13800138000";
constexpr const char* kCode = "246810";

ContentServiceCore& Core() {
  static std::unique_ptr<ContentServiceCore> core = [] {
    content::SetLogQuiet(true);
    content::ServiceOptions options;
    options.contentDir = WORDTRAIL_SOURCE_DIR "/content_service/content";
    options.devSmsCode = kCode;
    options.smsIntervalSeconds = 0;
    options.smsPerMinute = 0;
    options.smsWrongTriesPerHour = 0;
    options.latestVersion = "1.2.0";
    auto made = std::make_unique<ContentServiceCore>(options, content::Catalogue::Load(options.contentDir));
    made->SetPublicBase("http://127.0.0.1:1");
    return made;
  }();
  return *core;
}

// The signed-in user; signs in again when a fuzzed request removed the account.
User SignedIn() {
  static std::string token;
  ContentServiceCore& core = Core();
  if (auto user = core.Authenticate("Bearer " + token)) return *user;
  core.SendSmsCode(Json{{"phone", kPhone}, {"type", 1}}, std::nullopt);
  ApiResult login = core.Login(Json{{"phone", kPhone}, {"smsCode", kCode}});
  if (login.code != content::kOk) std::abort();
  token = (*login.data)["token"].get<std::string>();
  return *core.Authenticate("Bearer " + token);
}

ApiResult Post(std::uint8_t endpoint, const Json& body, const User& user) {
  ContentServiceCore& core = Core();
  switch (endpoint) {
    case 0: return core.SendSmsCode(body, user);
    case 1: return core.SendSmsCode(body, std::nullopt);
    case 2: return core.Login(body);
    case 3: return core.UpdateInfo(user, body);
    case 4: return core.RemoveAccount(user, body);
    case 5: return core.CommitSuggest(user, body);
    case 6: return core.ChangeBook(user, body);
    case 7: return core.LoadLevelData(user, body);
    case 8: return core.Commit(user, body);
    default: return core.Unlock(user, body);
  }
}

ApiResult Get(std::uint8_t endpoint, const std::string& value, const User& user) {
  ContentServiceCore& core = Core();
  switch (endpoint) {
    case 0: return core.LevelList(user, value);
    case 1: return core.Games(user, value);
    case 2: return core.RandomPlayers(value);
    case 3: return core.CommonInfo(value);
    case 4: return core.CheckAppUpdate(value);
    case 5: core.Authenticate(value); return ApiResult::Ok();
    case 6: return core.Current(user);
    default: return core.UserInfo(user);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t pick = data[0];
  const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const User user = SignedIn();
  try {
    ApiResult result;
    if (pick & 0x80) {
      result = Get(static_cast<std::uint8_t>((pick & 0x7f) % 8), rest, user);
    } else {
      auto body = content::ParseRequestBody(rest);
      if (auto* refused = std::get_if<ApiResult>(&body)) {
        if (refused->code != content::kBadRequest) std::abort();
        return 0;
      }
      result = Post(static_cast<std::uint8_t>(pick % 10), std::get<Json>(body), user);
    }
    // The answer must be writable as the server writes it.
    Json answer{{"code", result.code}, {"msg", result.msg}};
    if (result.data) answer["data"] = *result.data;
    answer.dump(-1, ' ', false, Json::error_handler_t::replace);
  } catch (const content::FieldError&) {
  }
  return 0;
}
