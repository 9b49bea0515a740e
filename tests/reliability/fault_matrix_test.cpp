// Every service call against a real wordtrail-content under each network or service
// fault: the call ends in its own toast or route, the loading overlay is gone, nothing
// hangs, and the same call succeeds once the fault is cleared. The start-up and the
// textbook catalogue screens offer their retry under the same faults.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/net/web_request.h"
#include "engine/storage/atomic_file.h"
#include "engine/testing/headless_driver.h"
#include "engine/ui/text.h"
#include "scenes/choice_book/choice_book_scene.h"
#include "service/calls/change_book_service.h"
#include "service/calls/change_user_info_service.h"
#include "service/calls/check_app_update_service.h"
#include "service/calls/commit_service.h"
#include "service/calls/commit_suggest_service.h"
#include "service/calls/get_all_avatar_service.h"
#include "service/calls/get_common_info_service.h"
#include "service/calls/get_current_service.h"
#include "service/calls/get_games_service.h"
#include "service/calls/get_random_players_service.h"
#include "service/calls/get_word_book_list_service.h"
#include "service/calls/level_list_service.h"
#include "service/calls/load_level_data_service.h"
#include "service/calls/login_off_service.h"
#include "service/calls/login_service.h"
#include "service/calls/service_call.h"
#include "service/calls/unlock_service.h"
#include "service/calls/user_info_service.h"
#include "service/net/network_utility.h"
#include "service/net/url_config.h"
#include "shell/dialogs/show_dialog_manager.h"
#include "shell/overlay/loading_manager.h"
#include "shell/overlay/toast_manager.h"
#include "shell/scene/scene_data.h"
#include "shell/startup/persistent_objects.h"
#include "shell/startup/splash_scene.h"
#include "tests/client/call_counts.h"
#include "tests/client/client_test_support.h"
#include "tests/support/content_service_process.h"
#include "tests/support/closed_port.h"
#include "tests/support/sign_in.h"

namespace {

using namespace ScenesScripts::PublicServer;
using client_test::Count;
using client_test::CountError;
using client_test::CountExpired;
using client_test::Seen;
using ScenesScripts::Public::LoadingManager;
using ScenesScripts::Public::ShowDialogManager;
using ScenesScripts::Public::ToastManager;
using ToolsProject::SceneData;
using Clock = std::chrono::steady_clock;

constexpr const char* kPhone = "13800138000";
constexpr const char* kBaseScene = "MainChoiceLevelScene";
// Compared in full with the dialog at start-up and in the catalogue, so it must match the screens'
// text to the last character, punctuation included.
constexpr const char* kNetErrorText = "网络加载失败,请重试！";
// Only the requests sent under a stall get it; the others keep the app's own limits.
constexpr auto kTimeLimit = std::chrono::milliseconds(300);
// A stalled reply would come long after the time limit; the ending must not wait for it.
constexpr int kStallMs = 1200;
// An ending that takes longer than this (real time) counts as a hang.
constexpr double kHangSeconds = 2;

// Gives the calls a component of the current scene to run on. OpenBaseScene() makes a new one each
// time.
struct Host : engine::Component {};
// Just a canvas, so a route to one of these scenes can be checked by its name without any screen
// code sending requests of its own.
void BuildEmptyScene() { engine::GameObject::CreateUI("Canvas"); }

// ---- the faults ----

struct Fault {
  // Also used as the suffix of the test name, so it must be unique and hold only letters, digits
  // and underscores.
  const char* name;
  std::string rule;        // the /__faults body without "path"; "" for a closed port
  const char* errorStart;  // what the error text after the wrapper's prefix starts with
  bool exact;              // the error text is errorStart and nothing more
  bool tokenExpired;       // a reply of code 401
  bool stalls = false;     // the requests under it get the short time limit, and the
                           // service carries them out kStallMs later
};

// Status 0 means that no reply arrived, while 200 means that the reply had begun before the body
// broke off. Http500 fails in the HTTP status, Code500WithoutMsg in the reply's own code field,
// with "Unknown error" shown for lack of a msg. Code401 has no error text here because its toast
// comes from the call's Expiry.
const std::vector<Fault> kFaults = {
    {"Refused", "", "Error: ConnectionError, HTTP Status Code: 0, Error: ", false, false},
    {"Stall", R"("delayMs":)" + std::to_string(kStallMs),
     "Error: ConnectionError, HTTP Status Code: 0, Error: Request timeout", false, false, true},
    {"Http500", R"("httpStatus":500)",
     "Error: ProtocolError, HTTP Status Code: 500, Error: ", false, false},
    {"Code500WithoutMsg", R"("code":500)", "Unknown error", true, false},
    {"Code401", R"("code":401,"msg":"expired")", "", false, true},
    {"MalformedJson", R"("malformed":true)", "JSON Parse Error: ", false, false},
    {"TruncatedBody", R"("truncate":true)",
     "Error: ConnectionError, HTTP Status Code: 200, Error: transfer closed", false, false},
    {"DroppedConnection", R"("drop":true)",
     "Error: ConnectionError, HTTP Status Code: 200, Error: transfer closed", false, false},
};
// GoogleTest finds this by argument-dependent lookup and prints the fault's name in its messages;
// without it the parameter would appear as raw bytes.
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

// ---- the calls ----

// Every sign-in token handed out in this test, to look for copies of it.
std::vector<std::string>& Tokens() {
  // A function-local static, because the login entry in AllCalls() has no fixture to reach.
  // TearDown() searches for these tokens and then empties the list.
  static std::vector<std::string> tokens;
  return tokens;
}

// Ids of the signed-in user's content that a successful call needs.
struct Ids {
  // Filled by SignInWithABook(), and filled again whenever an attempt needs a new account.
  std::string bookId, levelId, gameId;
};

using Start = std::function<void(engine::Component*, const Ids&, Seen&)>;

// How an expired sign-in ends for one call.
struct Expiry {
  // The toast must match in full. error and expired are how often the caller's two callbacks must
  // run, and toLogin says whether the login scene must be the active one at the end.
  const char* toast;
  bool toLogin;
  int error, expired;
};
// The wrapper deals with the expiry itself: toast and login scene, with no callback to the caller.
constexpr Expiry kGoToLogin{kTokenExpiredToast, true, 0, 0};
// The wrapper shows the toast, stays on the screen and leaves the rest to the caller's expiry
// callback.
constexpr Expiry kPassedOn{kTokenExpiredToast, false, 0, 1};

// What a call needs before each attempt (a fresh SMS code, an account).
enum class Needs { Nothing, SmsCode, RemovalCode };

struct Call {
  const char* name;
  // The fault rule is set for this path, so it must be the one that the call really requests;
  // otherwise the fault never strikes and the call succeeds.
  const char* path;
  const char* errorPrefix;
  Expiry expiry;
  Start start;
  Needs needs = Needs::Nothing;
};

// The order counts, as the calls run one after another on one account. Each callback keeps a
// reference to the caller's Seen, which must therefore outlive the request.
const std::vector<Call>& AllCalls() {
  static const std::vector<Call> calls = {
      {"SendSmsCode",
       "/app/common/getSmsCode",
       "获取验证码失败，请重试。",
       {"获取验证码失败，请重试。", false, 1, 0},
       [](auto* h, const Ids&, Seen& s) {
         // No sign-in is involved here, so a 401 reply ends as an ordinary error: the error
         // callback runs once and the toast is the prefix with nothing after it.
         LoginService::SendSmsCode(
             h, kPhone, 1, [&s] { ++s.success; }, CountError(s));
       }},
      {"GetLoginRequestData",
       "/app/user/login",
       "验证失败！错误原因:",
       {"验证失败！", false, 1, 0},
       [](auto* h, const Ids&, Seen& s) {
         LoginService::GetLoginRequestData(
             h, kPhone, test_support::kSmsCode,
             [&s](std::shared_ptr<LoginResponseModel> reply) {
               // A reply without data still counts as a success but leaves no token to look for.
               if (reply && reply->data) Tokens().push_back(reply->data->token);
               ++s.success;
             },
             CountError(s));
       },
       Needs::SmsCode},
      {"GetUserInfoData", "/app/user/getInfo", "获取失败！错误原因:", kPassedOn,
       [](auto* h, const Ids&, Seen& s) {
         UserInfoService::GetUserInfoData(h, true, Count<UserInfoResponseModel>(s), CountError(s),
                                          CountExpired(s));
       }},
      {"GetCurrentData", "/app/level/getCurrent", "获取失败！错误原因:", kPassedOn,
       [](auto* h, const Ids&, Seen& s) {
         GetCurrentService::GetCurrentData(h, Count<CurrentResponseModel>(s), CountError(s),
                                           CountExpired(s));
       }},
      {"GetLevelListData", "/app/level/getLevelList", "获取关卡失败！错误原因:", kPassedOn,
       [](auto* h, const Ids& ids, Seen& s) {
         LevelListService::GetLevelListData(h, ids.bookId, Count<LevelListResponseModel>(s),
                                            CountError(s), CountExpired(s));
       }},
      {"GetWordBookListData",
       "/app/book/getBooks",
       "获取词书失败:",
       {kTokenExpiredToast, false, 1, 0},
       [](auto* h, const Ids&, Seen& s) {
         // This wrapper takes no expiry callback, so an expired sign-in shows the expiry toast but
         // reaches the caller through the error callback, without a change of scene.
         GetWordBookListService::GetWordBookListData(h, Count<GetWordBookListResponse>(s),
                                                     CountError(s));
       }},
      {"ChangeBookData", "/app/book/changeBook", "切换词书失败！错误原因:", kGoToLogin,
       [](auto* h, const Ids& ids, Seen& s) {
         ChangeBookService::ChangeBookData(h, ids.bookId, Count<ChangeBookResponseModel>(s),
                                           CountError(s));
       }},
      {"LoadLevelData", "/app/level/loadLevelData", "获取失败！错误原因:", kGoToLogin,
       [](auto* h, const Ids& ids, Seen& s) {
         LoadLevelDataService::LoadLevelData(h, ids.levelId, Count<LoadLevelDataResponseModel>(s),
                                             CountError(s));
       }},
      {"GetGamesInfoData",
       "/app/game/getGames",
       "获取失败！错误原因:",
       {kTokenExpiredToast, false, 0, 0},
       [](auto* h, const Ids& ids, Seen& s) {
         // The odd one out on expiry: no callback and no change of scene, so the toast is the only
         // sign that the call has ended.
         GetGamesService::GetGamesInfoData(h, ids.levelId, Count<GetGamesResponseModel>(s),
                                           CountError(s));
       }},
      {"GetRandomPlayers", "/app/level/getRandomPlayers", "加载失败！错误原因:", kGoToLogin,
       [](auto* h, const Ids&, Seen& s) {
         GetRandomPlayersService::GetRandomPlayers(h, 3, Count<GetRandomPlayersResponseModel>(s),
                                                   CountError(s));
       }},
      {"SetCommit", "/app/level/commit", "上报关卡失败！错误原因:", kGoToLogin,
       [](auto* h, const Ids& ids, Seen& s) {
         // Under Stall the service still carries out the first request, so the same commit may
         // reach it twice, and the repeated one must succeed too.
         CommitService::SetCommit(h, ids.levelId, ids.bookId, ids.gameId, 12, 1, true,
                                  Count<CommitResponseModel>(s), CountError(s));
       }},
      {"UnLockLevel", "/app/level/unlock", "结果关卡失败！错误原因:", kGoToLogin,
       [](auto* h, const Ids& ids, Seen& s) {
         UnLockService::UnLockLevel(h, ids.levelId, Count<UnLockResponseModel>(s), CountError(s));
       }},
      {"ChangeUserInfoData", "/app/member/updateInfo", "修改个人信息失败！错误原因:", kGoToLogin,
       [](auto* h, const Ids&, Seen& s) {
         ChangeUserInfoService::ChangeUserInfoData(
             h, std::nullopt, "小红", Count<ChangeUserInfoResponseModel>(s), CountError(s));
       }},
      {"GetAllAvatar", "/app/common/getAllAvatar", "获取头像列表失败！错误原因:", kGoToLogin,
       [](auto* h, const Ids&, Seen& s) {
         GetAllAvatarService::GetCurrentData(h, Count<GetAllAvatarResponseModel>(s), CountError(s));
       }},
      {"CommitSuggest", "/app/common/commitSuggest", "提交建议失败！错误原因:", kGoToLogin,
       [](auto* h, const Ids&, Seen& s) {
         CommitSuggestService::CommitSuggest(h, "多一些动物单词", Count<BaseResponseModel>(s),
                                             CountError(s));
       }},
      {"GetCommonInfoData", "/app/common/getCommonInfo", "获取失败！错误原因:", kPassedOn,
       [](auto* h, const Ids&, Seen& s) {
         GetCommonInfoService::GetCommonInfoData(h, CommonInfoParameter::YSZC,
                                                 Count<GetCommonInfoResponseModel>(s),
                                                 CountError(s), CountExpired(s));
       }},
      {"CheckAppUpdate",
       "/app/common/checkAppUpdate",
       "获取失败！错误原因:",
       {kTokenExpiredToast, true, 0, 1},
       [](auto* h, const Ids&, Seen& s) {
         // The one entry where an expired sign-in does both: it goes to the login scene and also
         // runs the caller's expiry callback.
         CheckAppUpdateService::CheckAppUpdate(h, true, true, true,
                                               Count<CheckAppUpdateResponseModel>(s), CountError(s),
                                               CountExpired(s));
       }},
      // Last: its success removes the account.
      {"LoginOff", "/app/user/loginOff", "注销账号失败，错误原因：", kGoToLogin,
       [](auto* h, const Ids&, Seen& s) {
         // Uses the code of type 2 that Prepare() asks for. As a success removes the account,
         // Prepare() also signs in again before each attempt.
         LoginOffService::LoginOff(h, test_support::kSmsCode, Count<BaseResponseModel>(s),
                                   CountError(s));
       },
       Needs::RemovalCode},
  };
  return calls;
}

// Test-only wrappers with the faults a hurried change could bring in; the matrix must
// catch each of them.
void ForgetsTheOverlay(engine::Component* host, Seen& seen) {
  // None of the three callbacks below hides the overlay again. The toasts, the counts and the
  // route are right, so only the overlay check can catch this wrapper.
  ServiceFeedback::ShowLoading();
  Tools::NetworkUtility::SendRequest<GetAllAvatarResponseModel>(
      host, Config::UrlConfig::GetAllAvatarUrl(), "GET", std::nullopt, std::nullopt,
      Count<GetAllAvatarResponseModel>(seen),
      [&seen](const std::string& s) {
        ServiceFeedback::Toast("获取头像列表失败！错误原因:" + s);
        ++seen.error;
      },
      [] {
        ServiceFeedback::Toast(kTokenExpiredToast);
        ServiceFeedback::LoadLoginScene();
      });
}
void ForgetsOnError(engine::Component* host, Seen& seen) {
  // onError is left unset while everything else is filled in, so a failed request shows up only as
  // a count that is missing.
  ServiceCall<GetAllAvatarResponseModel> call;
  call.host = host;
  call.url = Config::UrlConfig::GetAllAvatarUrl();
  call.overlay = Overlay::Show;
  call.errorPrefix = "获取头像列表失败！错误原因:";
  call.onSuccess = Count<GetAllAvatarResponseModel>(seen);
  call.onErrorTokenExpire = ServiceFeedback::GoToLogin;
  std::move(call).Send();
}
// Borrows the path, prefix and expiry of GetAllAvatar, so that Problems() judges the broken
// wrapper by exactly the rules for the real one.
Call Broken(const char* name, void (*start)(engine::Component*, Seen&)) {
  return {name, "/app/common/getAllAvatar", "获取头像列表失败！错误原因:", kGoToLogin,
          [start](auto* h, const Ids&, Seen& s) { start(h, s); }};
}

// ---- the fixture ----

class FaultMatrixTest : public ::testing::TestWithParam<Fault> {
 protected:
  void SetUp() override {
    // An empty address means that there is no service to start. GTEST_SKIP() leaves SetUp() at
    // once, so nothing below runs without one.
    if (service.url().empty()) GTEST_SKIP() << "wordtrail-content is not built in this tree";
    SceneData::Reset();
    Config::UrlConfig::BaseUrl = service.url();
    // The catalogue test later registers the real ChoiceBookScene under the same name, so it
    // relies on the later registration taking over.
    for (const char* scene : {"LoginScene", kBaseScene, "ChoiceBookScene"})
      engine::SceneRegistry::Register(scene, BuildEmptyScene);
    // Must come before the first call: the helpers read the toast and the overlay through Instance
    // pointers without a null check.
    ScenesScripts::Public::EnsurePersistentObjects();
    OpenBaseScene();
    SignInWithABook();
  }
  // GoogleTest runs this after a skip or a failed assertion too, so it cannot count on
  // ClearFault() having been called; the time limit is put back here for that reason.
  void TearDown() override {
    Tools::NetworkUtility::RequestTimeLimit = std::chrono::milliseconds(0);
    SceneData::Reset();
    ExpectTokensOnlyInTheSecretStore();
  }

  // The secret store's file is the owner-only fallback where there is no Secret Service;
  // no log line and no other file of the data folder may hold a token.
  void ExpectTokensOnlyInTheSecretStore() {
    const auto lines = log.Lines();
    for (const std::string& token : Tokens()) {
      // An empty token would be found in every line and every file, so it has to stop the check
      // here.
      ASSERT_FALSE(token.empty());
      for (const std::string& line : lines)
        EXPECT_EQ(line.find(token), std::string::npos) << "logged: " << line;
      for (const auto& entry : std::filesystem::recursive_directory_iterator(data.path())) {
        // Only this one file name is exempt, wherever it lies in the folder; every other regular
        // file is read in full and searched.
        if (!entry.is_regular_file() || entry.path().filename() == "secrets.json") continue;
        std::string bytes;
        engine::ReadWholeFile(entry.path(), bytes);
        EXPECT_EQ(bytes.find(token), std::string::npos) << "in " << entry.path();
      }
    }
    Tokens().clear();
  }

  void OpenBaseScene() {
    // The load takes effect in the step that follows, so the host is created after it, in the new
    // scene. Reloading also brings the next attempt back from the login scene, and any host
    // pointer from before is out of use.
    engine::SceneManager::LoadScene(kBaseScene);
    driver.Step();
    host = engine::GameObject::Create("Host")->AddComponent<Host>();
  }
  bool Until(const std::function<bool()>& done) { return driver.RunUntil(done, 10); }
  std::string LastToast() const { return ToastManager::Instance->toastText->text(); }
  bool OverlayShown() const { return LoadingManager::Instance->loadingPanel->activeInHierarchy(); }
  std::string Scene() const { return engine::SceneManager::GetActiveSceneName(); }
  bool DialogShown() const {
    return ShowDialogManager::Instance && ShowDialogManager::Instance->IsShowing();
  }

  void SendSmsCode(int type) {
    bool sent = false;
    // Only a sign-in code (type 1) names the phone. For a removal code (type 2) the number is left
    // empty.
    LoginService::SendSmsCode(host, type == 1 ? kPhone : "", type, [&] { sent = true; });
    ASSERT_TRUE(Until([&] { return sent; })) << LastToast();
  }
  // A fresh sign-in that has chosen the first textbook, and the ids of its first level.
  void SignInWithABook() {
    // Each step needs the result of the one before: the token opens the catalogue, the book gives
    // the levels, and the level gives the games. Each reply is therefore awaited before the next
    // request is sent.
    const std::string token = test_support::SignIn(driver, host, kPhone);
    ASSERT_FALSE(token.empty()) << LastToast();
    Tokens().push_back(token);
    // Has to be stored before the catalogue is requested, since the calls below take no token of
    // their own.
    data.SetToken(token);
    std::shared_ptr<GetWordBookListResponse> books;
    GetWordBookListService::GetWordBookListData(host, [&](auto reply) { books = reply; });
    ASSERT_TRUE(Until([&] { return books != nullptr; })) << LastToast();
    // front() on an empty list is undefined, so the service's content needs at least one section,
    // edition and book, and below them a level with a game.
    ids.bookId = books->data->sections.front()->editions.front()->books.front()->bookId;
    bool changed = false;
    ChangeBookService::ChangeBookData(host, ids.bookId, [&](auto) { changed = true; });
    ASSERT_TRUE(Until([&] { return changed; })) << LastToast();
    std::shared_ptr<LevelListResponseModel> levels;
    LevelListService::GetLevelListData(host, ids.bookId, [&](auto reply) { levels = reply; });
    ASSERT_TRUE(Until([&] { return levels != nullptr; })) << LastToast();
    ids.levelId = levels->data->levels.front()->levelId;
    std::shared_ptr<GetGamesResponseModel> games;
    GetGamesService::GetGamesInfoData(host, ids.levelId, [&](auto reply) { games = reply; });
    ASSERT_TRUE(Until([&] { return games != nullptr; })) << LastToast();
    ids.gameId = games->data->games.front()->gameId;
  }

  // Runs before the fault is switched on, because its own requests must succeed. A code serves one
  // attempt only, so each attempt gets a new one.
  void Prepare(const Call& call) {
    if (call.needs == Needs::SmsCode) SendSmsCode(1);
    if (call.needs == Needs::RemovalCode) {
      SignInWithABook();  // a faulted attempt may have removed the account after all
      SendSmsCode(2);
    }
  }

  // Switches the fault on for the next request of `path`; off again with ClearFault().
  void Inject(const Fault& fault, const std::string& path, int count = 1) {
    if (fault.stalls) {
      Tools::NetworkUtility::RequestTimeLimit = kTimeLimit;
      // Counted from before the request is sent, with 200 ms to spare: 1200 + 200 gives 1400 ms
      // from now, by which time the service should have carried out the delayed request.
      stalledUntil = Clock::now() + std::chrono::milliseconds(kStallMs + 200);
    }
    // A refused connection cannot come from a running service, so the address is switched to a
    // closed port instead. This hits every path and lasts until ClearFault(); path and count play
    // no part.
    if (fault.rule.empty()) {
      Config::UrlConfig::BaseUrl = test_support::ClosedPortUrl();
      return;
    }
    // For Http500 on the login this sends {"path":"/app/user/login","count":1,"httpStatus":500}.
    ASSERT_TRUE(service.Fault(R"({"path":")" + path + R"(","count":)" + std::to_string(count) +
                              "," + fault.rule + "}"));
  }
  // Undoes all three ways of causing a fault, whichever was used, so it needs no word of which one
  // was on.
  void ClearFault() {
    Tools::NetworkUtility::RequestTimeLimit = std::chrono::milliseconds(0);
    Config::UrlConfig::BaseUrl = service.url();
    ASSERT_TRUE(service.Fault(R"({"reset":true})"));
  }

  // Runs one call to its end (under `fault`, or without one); what went wrong, if anything.
  std::vector<std::string> Problems(const Call& call, const Fault* fault) {
    // Problems are collected as text and not reported with EXPECT, so that another test can demand
    // that a broken wrapper does produce them.
    std::vector<std::string> problems;
    auto fail = [&](const std::string& what) {
      problems.push_back(std::string(call.name) + ": " + what);
    };
    OpenBaseScene();
    Prepare(call);
    if (fault) Inject(*fault, call.path);
    // Wipes out the toast left by the preparation or the previous call, which could otherwise pass
    // for this call's own.
    ToastManager::Instance->ShowToast("-");
    Seen seen;
    call.start(host, ids, seen);
    const auto started = Clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - started).count(); };
    // Waits for a pending scene load as well as for the requests, because an expired sign-in ends
    // only when the login scene is up.
    while ((engine::WebRequests::IsBusy() || engine::SceneManager::IsLoadPending()) &&
           elapsed() < kHangSeconds)
      driver.Step();
    if (elapsed() >= kHangSeconds) fail("no ending within " + std::to_string(kHangSeconds) + " s");
    // Two more frames let whatever the last callback set off reach the widgets before they are
    // checked.
    driver.Step();
    driver.Step();
    if (fault) ClearFault();
    // A stalled sign-in or account removal is carried out after all; let it land before
    // the next attempt, which it would otherwise meet halfway (a used code, no account).
    if (fault && fault->stalls && call.needs != Needs::Nothing)
      std::this_thread::sleep_until(stalledUntil);

    if (OverlayShown()) fail("the loading overlay stays");
    const std::string toast = LastToast();
    // Without a fault exactly one success and no other callback is right; a success that is
    // reported twice is a problem too.
    if (!fault) {
      if (seen.success != 1 || seen.error + seen.expired != 0)
        fail("no success after the fault was cleared: " + toast);
      if (Scene() != kBaseScene) fail("left the screen on success");
      return problems;
    }
    // Only an expired sign-in ends differently from call to call. Under every other fault each
    // call must run its error callback once and stay on its screen; the empty toast is not
    // compared in that case.
    const Expiry expect = fault->tokenExpired ? call.expiry : Expiry{"", false, 1, 0};
    if (seen.success != 0 || seen.error != expect.error || seen.expired != expect.expired)
      fail("callbacks success/error/expired " + std::to_string(seen.success) + "/" +
           std::to_string(seen.error) + "/" + std::to_string(seen.expired));
    if (Scene() != (expect.toLogin ? "LoginScene" : kBaseScene)) fail("ended on " + Scene());
    if (fault->tokenExpired) {
      if (toast != expect.toast) fail("toast \"" + toast + "\"");
    } else {
      const std::string wanted = std::string(call.errorPrefix) + fault->errorStart;
      // Most faults end in details that vary, so only the start is compared: rfind(wanted, 0)
      // gives 0 when the toast begins with it. An exact fault allows nothing after "Unknown
      // error".
      if (fault->exact ? toast != wanted : toast.rfind(wanted, 0) != 0)
        fail("toast \"" + toast + "\", wanted \"" + wanted + (fault->exact ? "\"" : "…\""));
    }
    return problems;
  }

  // The faulted call, then the same call again without the fault.
  std::vector<std::string> Run(const Call& call) {
    std::vector<std::string> problems = Problems(call, &GetParam());
    // The second run starts with its own fresh scene and preparation, so anything it reports was
    // left behind by the fault and not by the first run's screen.
    for (std::string& p : Problems(call, nullptr)) problems.push_back("afterwards, " + p);
    return problems;
  }

  // Members are destroyed in reverse order, so the service process and the driver are gone before
  // the log capture and the data folder they may still write to.
  client_test::DataFolder data;
  client_test::LogCapture log;
  engine::testing::HeadlessDriver driver;
  test_support::ContentServiceProcess service;
  // Not owned here: the scene holds the component, and OpenBaseScene() replaces the pointer.
  Host* host = nullptr;
  Ids ids;
  Clock::time_point stalledUntil;
};

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

TEST_P(FaultMatrixTest, EveryCallEndsAsItsOwnAndWorksAfterwards) {
  // EXPECT lets the loop go on after a failure, so one run lists every call that breaks under this
  // fault.
  for (const Call& call : AllCalls()) {
    const auto problems = Run(call);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
  }
}

bool Mentions(const std::vector<std::string>& problems, const std::string& part) {
  for (const auto& p : problems)
    if (p.find(part) != std::string::npos) return true;
  return false;
}

TEST_P(FaultMatrixTest, CatchesAWrapperThatForgetsTheOverlayOrOnError) {
  const auto noHide = Problems(Broken("ForgetsTheOverlay", ForgetsTheOverlay), &GetParam());
  EXPECT_TRUE(Mentions(noHide, "the loading overlay stays")) << Joined(noHide);
  // The broken wrapper leaves the overlay up on purpose; it is taken down here so that the second
  // wrapper starts without it.
  LoadingManager::HideLoading();
  // Left out for an expired sign-in, because ForgetsOnError does handle that case and 0/0/0 would
  // then be the right count.
  if (!GetParam().tokenExpired) {
    const auto noOnError = Problems(Broken("ForgetsOnError", ForgetsOnError), &GetParam());
    EXPECT_TRUE(Mentions(noOnError, "callbacks success/error/expired 0/0/0")) << Joined(noOnError);
  }
}

TEST_P(FaultMatrixTest, StartUpOffersItsRetryAndGetsThroughAfterwards) {
  ScenesScripts::SplashScene::RegisterSplashScene();
  // Start-up may send several requests to different paths, so the rule covers all of them and is
  // given a count high enough not to run out before the retry.
  Inject(GetParam(), "*", 100);
  ToastManager::Instance->ShowToast("-");
  engine::SceneManager::LoadScene("SplashScene");
  driver.Step();
  ASSERT_EQ(Scene(), "SplashScene");
  if (GetParam().tokenExpired) {
    ASSERT_TRUE(driver.RunUntil([&] { return Scene() == "LoginScene"; }, 15))
        << "an expired sign-in goes to the login";
    EXPECT_FALSE(DialogShown());
    // The toast is still the "-" set above, which proves that none was shown in between.
    EXPECT_EQ(LastToast(), "-") << "without a toast";
    // Leaves with the fault still on. TearDown() puts the time limit back, and the next SetUp()
    // sets the address again.
    return;
  }
  ASSERT_TRUE(Until([&] { return DialogShown(); })) << Scene();
  EXPECT_EQ(ShowDialogManager::Instance->showText->text(), kNetErrorText);
  EXPECT_FALSE(OverlayShown());
  // Must come before the tap, because confirming sends the requests again at once.
  ClearFault();
  ASSERT_TRUE(driver.Tap(driver.Find("confirmButton")));
  // The retry leads to the main scene and not to the login or the textbook choice, since SetUp()
  // has signed in and chosen a book.
  ASSERT_TRUE(driver.RunUntil([&] { return Scene() == kBaseScene; }, 15)) << Scene();
}

TEST_P(FaultMatrixTest, TheCatalogueOffersItsRetryAndFillsAfterwards) {
  ScenesScripts::ChoiceBookScene::RegisterChoiceBookScene();
  // One faulted request is enough here, since the screen must stop at its dialog and not try again
  // by itself. An expired sign-in leads to the same dialog, as the call reports it as an error.
  Inject(GetParam(), "/app/book/getBooks");
  SceneData::IsShowBack = false;
  engine::SceneManager::LoadScene("ChoiceBookScene");
  driver.Step();
  ASSERT_EQ(Scene(), "ChoiceBookScene");
  ASSERT_TRUE(Until([&] { return DialogShown(); })) << LastToast();
  EXPECT_EQ(ShowDialogManager::Instance->showText->text(), kNetErrorText);
  // No catalogue button may exist yet, so the one found after the retry must come from the second
  // reply.
  EXPECT_EQ(driver.FindByName("EducatedLevelButton"), nullptr);
  EXPECT_FALSE(OverlayShown());
  ClearFault();
  ASSERT_TRUE(driver.Tap(driver.Find("confirmButton")));
  ASSERT_TRUE(Until([&] { return driver.FindByName("EducatedLevelButton") != nullptr; }))
      << LastToast();
  EXPECT_FALSE(OverlayShown());
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultMatrixTest, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
