// Every service wrapper through the headless driver against a loopback service: the
// error toasts, the endings of an expired sign-in, the loading overlay, the messages
// sent, and the user/progress/level-list chain.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/net/web_request.h"
#include "engine/testing/headless_driver.h"
#include "engine/ui/text.h"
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
#include "service/calls/unlock_service.h"
#include "service/calls/user_current_level_list_service.h"
#include "service/calls/user_info_service.h"
#include "service/net/url_config.h"
#include "shell/overlay/loading_manager.h"
#include "shell/overlay/overlay_builders.h"
#include "shell/overlay/toast_manager.h"
#include "shell/scene/scene_data.h"
#include "tests/client/call_counts.h"
#include "tests/client/client_test_support.h"

namespace {

using namespace ScenesScripts::PublicServer;
using client_test::Count;
using client_test::CountError;
using client_test::CountExpired;
using client_test::Seen;
using ScenesScripts::Public::LoadingManager;
using ScenesScripts::Public::ToastManager;
using ToolsProject::SceneData;

// An empty component for the wrappers to run on. It belongs to the scene it was created in, so a
// scene load destroys it and ends the calls it carries.
struct Host : engine::Component {};

// Starts one wrapper with counting callbacks.
using Start = std::function<void(engine::Component*, Seen&)>;

// One row for each wrapper. The name is the key into the table of expected endings and labels
// failures, the path tells the server which request to answer, and errorPrefix is the text the
// toast puts before the service's message.
struct Wrapper {
  const char* name;
  const char* path;
  const char* errorPrefix;
  Start start;
};

// The table is built on first use and lives until the program ends, so the returned reference
// stays valid. Two tests walk it in order. A new row also needs an entry under the same name in
// ExpiredSignInEndsAsEachCallSays, whose lookup throws otherwise.
const std::vector<Wrapper>& AllWrappers() {
  static const std::vector<Wrapper> wrappers = {
      {"SendSmsCode", "/app/common/getSmsCode", "获取验证码失败，请重试。",
       [](auto* h, Seen& s) { LoginService::SendSmsCode(h, "13800000000", 1, [&s] { ++s.success; }, CountError(s)); }},
      {"GetLoginRequestData", "/app/user/login", "验证失败！错误原因:",
       [](auto* h, Seen& s) {
         LoginService::GetLoginRequestData(h, "13800000000", "123456", Count<LoginResponseModel>(s), CountError(s));
       }},
      {"GetUserInfoData", "/app/user/getInfo", "获取失败！错误原因:",
       [](auto* h, Seen& s) {
         // The flag turns on the toast for an expired token; TokenToastsThatTheCallerTurnsOff
         // passes false.
         UserInfoService::GetUserInfoData(h, true, Count<UserInfoResponseModel>(s), CountError(s), CountExpired(s));
       }},
      {"GetCurrentData", "/app/level/getCurrent", "获取失败！错误原因:",
       [](auto* h, Seen& s) {
         GetCurrentService::GetCurrentData(h, Count<CurrentResponseModel>(s), CountError(s), CountExpired(s));
       }},
      {"GetLevelListData", "/app/level/getLevelList", "获取关卡失败！错误原因:",
       [](auto* h, Seen& s) {
         LevelListService::GetLevelListData(h, "b1", Count<LevelListResponseModel>(s), CountError(s), CountExpired(s));
       }},
      {"GetWordBookListData", "/app/book/getBooks", "获取词书失败:",
       [](auto* h, Seen& s) {
         GetWordBookListService::GetWordBookListData(h, Count<GetWordBookListResponse>(s), CountError(s));
       }},
      {"ChangeBookData", "/app/book/changeBook", "切换词书失败！错误原因:",
       [](auto* h, Seen& s) {
         ChangeBookService::ChangeBookData(h, "b2", Count<ChangeBookResponseModel>(s), CountError(s));
       }},
      {"LoadLevelData", "/app/level/loadLevelData", "获取失败！错误原因:",
       [](auto* h, Seen& s) {
         LoadLevelDataService::LoadLevelData(h, "3", Count<LoadLevelDataResponseModel>(s), CountError(s));
       }},
      {"GetGamesInfoData", "/app/game/getGames", "获取失败！错误原因:",
       [](auto* h, Seen& s) {
         GetGamesService::GetGamesInfoData(h, "3", Count<GetGamesResponseModel>(s), CountError(s));
       }},
      {"GetRandomPlayers", "/app/level/getRandomPlayers", "加载失败！错误原因:",
       [](auto* h, Seen& s) {
         GetRandomPlayersService::GetRandomPlayers(h, 3, Count<GetRandomPlayersResponseModel>(s), CountError(s));
       }},
      {"SetCommit", "/app/level/commit", "上报关卡失败！错误原因:",
       [](auto* h, Seen& s) {
         // After the three ids come 12 gems and status 1. The last flag asks for the loading
         // overlay, and CommitWithoutOverlayStillHidesIt covers false.
         CommitService::SetCommit(h, "3", "b1", "5", 12, 1, true, Count<CommitResponseModel>(s), CountError(s));
       }},
      {"UnLockLevel", "/app/level/unlock", "结果关卡失败！错误原因:",
       [](auto* h, Seen& s) { UnLockService::UnLockLevel(h, "4", Count<UnLockResponseModel>(s), CountError(s)); }},
      {"ChangeUserInfoData", "/app/member/updateInfo", "修改个人信息失败！错误原因:",
       [](auto* h, Seen& s) {
         // No avatar is given, so this changes the nickname; the request then carries an empty
         // avatar string.
         ChangeUserInfoService::ChangeUserInfoData(h, std::nullopt, "小红", Count<ChangeUserInfoResponseModel>(s),
                                                   CountError(s));
       }},
      {"GetAllAvatar", "/app/common/getAllAvatar", "获取头像列表失败！错误原因:",
       [](auto* h, Seen& s) {
         GetAllAvatarService::GetCurrentData(h, Count<GetAllAvatarResponseModel>(s), CountError(s));
       }},
      {"CommitSuggest", "/app/common/commitSuggest", "提交建议失败！错误原因:",
       [](auto* h, Seen& s) {
         CommitSuggestService::CommitSuggest(h, "多一些动物单词", Count<BaseResponseModel>(s), CountError(s));
       }},
      {"GetCommonInfoData", "/app/common/getCommonInfo", "获取失败！错误原因:",
       [](auto* h, Seen& s) {
         GetCommonInfoService::GetCommonInfoData(h, CommonInfoParameter::YSZC, Count<GetCommonInfoResponseModel>(s),
                                                 CountError(s), CountExpired(s));
       }},
      {"LoginOff", "/app/user/loginOff", "注销账号失败，错误原因：",
       [](auto* h, Seen& s) { LoginOffService::LoginOff(h, "654321", Count<BaseResponseModel>(s), CountError(s)); }},
      {"CheckAppUpdate", "/app/common/checkAppUpdate", "获取失败！错误原因:",
       [](auto* h, Seen& s) {
         // With all three flags on, an expired token brings a toast, the login scene and the
         // expired callback. With all three off the callback alone remains.
         CheckAppUpdateService::CheckAppUpdate(h, true, true, true, Count<CheckAppUpdateResponseModel>(s),
                                               CountError(s), CountExpired(s));
       }},
  };
  return wrappers;
}

// A bare canvas is enough, since these tests ask which scene is active and not what is in it.
void BuildEmptyScene() { engine::GameObject::CreateUI("Canvas"); }

// Each test gets its own loopback server, driver and overlays, while SceneData, BaseUrl and the
// overlay Instances are static and shared by the whole process. SetUp therefore sets all of them
// again, and a test may change them freely.
class ServiceCallsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneData::Reset();
    // LoginScene is registered because several wrappers load it when the sign-in has expired.
    for (const char* scene : {"LoginScene", "MainChoiceLevelScene"}) engine::SceneRegistry::Register(scene, BuildEmptyScene);
    // Both overlays must exist before a wrapper runs, since the helpers below go through their
    // Instance without a null check.
    ScenesScripts::Public::CreateToastOverlay();
    ScenesScripts::Public::CreateLoadingOverlay();
    // Must be set before the first call, as the address belongs to this test's server. It also
    // undoes the unreachable address that TransportFailureTextFollowsThePrefix leaves behind.
    Config::UrlConfig::BaseUrl = server.Url("");
    engine::SceneManager::LoadScene("MainChoiceLevelScene");
    driver.Step();
    // The host comes after the frame that completes the load; created earlier, it would go away
    // with the old scene.
    NewHost();
  }
  // Clears what the replies stored, so that later tests in the same process do not start with this
  // user, book or level list.
  void TearDown() override { SceneData::Reset(); }

  // Replaces the pointer without destroying the old host. Call it again after every scene load,
  // because the old pointer then dangles.
  void NewHost() { host = engine::GameObject::Create("Host")->AddComponent<Host>(); }

  // Runs frames until `count` requests have reached the server and every reply has
  // been handled (a scene load included).
  void Settle(size_t count) {
    // The count covers all requests since the test began, not those of the latest call: after two
    // settled requests, a chain of three more needs Settle(5). Arrival at the server is not
    // enough, since the reply may still be under way, so the requests must also be idle. A failed
    // ASSERT leaves this helper but not the calling test.
    ASSERT_TRUE(driver.RunUntil([&] { return server.Received().size() >= count && !engine::WebRequests::IsBusy(); }, 10));
    driver.Step();
    driver.Step();
  }
  // Reads the text whether or not the panel is showing. Tests that expect no new toast therefore
  // put "-" there first and look for it afterwards.
  std::string LastToast() const { return ToastManager::Instance->toastText->text(); }
  bool ToastShown() const { return ToastManager::Instance->toastPanel->activeInHierarchy(); }
  bool OverlayShown() const { return LoadingManager::Instance->loadingPanel->activeInHierarchy(); }
  std::string Scene() const { return engine::SceneManager::GetActiveSceneName(); }

  client_test::DataFolder data;
  engine::testing::HeadlessDriver driver;
  client_test::LoopbackServer server;
  Host* host = nullptr;
};

TEST_F(ServiceCallsTest, EveryErrorIsAToastWithTheWrapperPrefixThenOnError) {
  size_t sent = 0;
  for (const Wrapper& wrapper : AllWrappers()) {
    // The HTTP status is 200 and the failure is in the body's code, so this goes through the
    // wrapper's own reading of the reply and not through a transport error.
    server.Answer(wrapper.path, {200, R"({"code":500,"msg":"服务器开小差了"})"});
    Seen seen;
    wrapper.start(host, seen);
    // The server keeps its list of requests through the loop, so the awaited total grows by one
    // for each wrapper.
    Settle(++sent);
    EXPECT_EQ(LastToast(), std::string(wrapper.errorPrefix) + "服务器开小差了") << wrapper.name;
    EXPECT_EQ(seen.error, 1) << wrapper.name;
    // The counters only go up, so a sum of 0 means that neither callback ran.
    EXPECT_EQ(seen.success + seen.expired, 0) << wrapper.name;
    EXPECT_FALSE(OverlayShown()) << wrapper.name;
    EXPECT_EQ(Scene(), "MainChoiceLevelScene") << wrapper.name;
    // Ties the results above to this wrapper: the request that arrived last went to its path.
    EXPECT_EQ(server.Received().back().path, wrapper.path) << wrapper.name;
  }
}

TEST_F(ServiceCallsTest, TransportFailureTextFollowsThePrefix) {
  // Nothing is expected to listen on this port, so the connection fails before any HTTP status
  // exists. That is why the toast reports code 0.
  Config::UrlConfig::BaseUrl = "http://127.0.0.1:1";
  Seen seen;
  ChangeBookService::ChangeBookData(host, "b2", Count<ChangeBookResponseModel>(seen), CountError(seen));
  // Settle cannot be used here, because no request ever reaches the loopback server and its count
  // would stay at 0. The error callback marks the end instead.
  ASSERT_TRUE(driver.RunUntil([&] { return seen.error == 1; }, 10));
  // rfind with position 0 looks at the start of the string alone, so the result 0 means "starts
  // with". The rest is the system's own error text, which differs between platforms.
  EXPECT_EQ(LastToast().rfind("切换词书失败！错误原因:Error: ConnectionError, HTTP Status Code: 0, Error: ", 0), 0u)
      << LastToast();
}

TEST_F(ServiceCallsTest, ExpiredSignInEndsAsEachCallSays) {
  // How one wrapper ends on code 401: the exact toast, whether the login scene is loaded, and how
  // often the error and expired callbacks run.
  struct Expect {
    const char* toast;  // "" for none
    bool toLogin;
    int error, expired;
  };
  // The sign-in calls treat 401 as a plain failure and toast a fixed text without the service's
  // message. Of the others, some report to the expired callback and some load the login scene, in
  // which case the caller hears nothing. Three differ: GetWordBookListData calls onError,
  // GetGamesInfoData stops at the toast, and CheckAppUpdate both loads the login scene and calls
  // the expired callback.
  const std::map<std::string, Expect> expected = {
      {"SendSmsCode", {"获取验证码失败，请重试。", false, 1, 0}},
      {"GetLoginRequestData", {"验证失败！", false, 1, 0}},
      {"GetUserInfoData", {"token已经过期", false, 0, 1}},
      {"GetCurrentData", {"token已经过期", false, 0, 1}},
      {"GetLevelListData", {"token已经过期", false, 0, 1}},
      {"GetWordBookListData", {"token已经过期", false, 1, 0}},
      {"ChangeBookData", {"token已经过期", true, 0, 0}},
      {"LoadLevelData", {"token已经过期", true, 0, 0}},
      {"GetGamesInfoData", {"token已经过期", false, 0, 0}},
      {"GetRandomPlayers", {"token已经过期", true, 0, 0}},
      {"SetCommit", {"token已经过期", true, 0, 0}},
      {"UnLockLevel", {"token已经过期", true, 0, 0}},
      {"ChangeUserInfoData", {"token已经过期", true, 0, 0}},
      {"GetAllAvatar", {"token已经过期", true, 0, 0}},
      {"CommitSuggest", {"token已经过期", true, 0, 0}},
      {"GetCommonInfoData", {"token已经过期", false, 0, 1}},
      {"LoginOff", {"token已经过期", true, 0, 0}},
      {"CheckAppUpdate", {"token已经过期", true, 0, 1}},
  };
  size_t sent = 0;
  for (const Wrapper& wrapper : AllWrappers()) {
    // at throws for a name without an entry, so a wrapper added to the table cannot slip through
    // unchecked.
    const Expect& e = expected.at(wrapper.name);
    server.Answer(wrapper.path, {200, R"({"code":401,"msg":"expired"})"});
    // The wrapper before may have ended in LoginScene. Starting each one from the level scene
    // makes the scene check below meaningful.
    engine::SceneManager::LoadScene("MainChoiceLevelScene");
    driver.Step();
    NewHost();  // the scene load took the old one
    // Most wrappers end with the same toast, so without this marker the text left by the one
    // before could pass for a new one.
    ToastManager::Instance->ShowToast("-");
    LoadingManager::ShowLoading();  // every ending hides an overlay left by anyone
    Seen seen;
    wrapper.start(host, seen);
    Settle(++sent);
    EXPECT_EQ(LastToast(), e.toast) << wrapper.name;
    EXPECT_EQ(Scene(), e.toLogin ? "LoginScene" : "MainChoiceLevelScene") << wrapper.name;
    EXPECT_EQ(seen.error, e.error) << wrapper.name;
    EXPECT_EQ(seen.expired, e.expired) << wrapper.name;
    EXPECT_EQ(seen.success, 0) << wrapper.name;
    // These four leave the overlay as they found it; the rest take it down even though they did
    // not show this one. The check below holds both groups to it, so a change in either direction
    // fails.
    const bool hidesOverlay = std::string(wrapper.name) != "GetLoginRequestData" &&
                              std::string(wrapper.name) != "GetUserInfoData" &&
                              std::string(wrapper.name) != "GetCurrentData" &&
                              std::string(wrapper.name) != "GetLevelListData";
    EXPECT_EQ(OverlayShown(), !hidesOverlay) << wrapper.name;
    // Takes down what those four left up, so that no round hands a visible overlay to the next.
    LoadingManager::HideLoading();
  }
}

TEST_F(ServiceCallsTest, TokenToastsThatTheCallerTurnsOff) {
  server.Answer("/app/user/getInfo", {200, R"({"code":401})"});
  server.Answer("/app/common/checkAppUpdate", {200, R"({"code":401})"});
  ToastManager::Instance->ShowToast("-");
  // One set of counters for each call, because both run at the same time and each must report its
  // own expiry.
  Seen user, update;
  UserInfoService::GetUserInfoData(host, false, Count<UserInfoResponseModel>(user), CountError(user),
                                   CountExpired(user));
  CheckAppUpdateService::CheckAppUpdate(host, false, false, false, Count<CheckAppUpdateResponseModel>(update),
                                        CountError(update), CountExpired(update));
  Settle(2);
  // The marker is still there, so neither call raised a toast, although both replies said 401.
  EXPECT_EQ(LastToast(), "-");
  EXPECT_EQ(user.expired, 1);
  EXPECT_EQ(update.expired, 1);
  EXPECT_EQ(Scene(), "MainChoiceLevelScene");
}

TEST_F(ServiceCallsTest, OverlayDuringTheCallAndOneHideForAll) {
  // The third value holds the reply back, so that this call outlasts the one started after it.
  server.Answer("/app/level/loadLevelData", {200, R"({"code":200,"data":{"elements":[{"elementEn":"cat"}]}})", 400});
  server.Answer("/app/game/getGames", {200, R"({"code":200,"data":{"games":[]}})"});
  Seen level, games;
  LoadLevelDataService::LoadLevelData(host, "3", Count<LoadLevelDataResponseModel>(level), CountError(level));
  EXPECT_TRUE(OverlayShown());
  // Started while the first call still has the overlay up. The overlay is on or off and keeps no
  // count of its users, so whichever call ends first takes it down for both.
  GetGamesService::GetGamesInfoData(host, "3", Count<GetGamesResponseModel>(games), CountError(games));
  ASSERT_TRUE(driver.RunUntil([&] { return games.success == 1; }, 10));
  EXPECT_EQ(level.success, 0) << "the slow call is still running";
  EXPECT_FALSE(OverlayShown()) << "the first call to end hides the overlay for both";
  ASSERT_TRUE(driver.RunUntil([&] { return level.success == 1; }, 10));
  // The slower call hides an overlay that is already hidden, which must change nothing.
  EXPECT_FALSE(OverlayShown());
}

TEST_F(ServiceCallsTest, ACallWhoseHostGoesAwayTakesItsOverlayWithIt) {
  server.Answer("/app/level/loadLevelData", {200, R"({"code":200,"data":{"elements":[{"elementEn":"cat"}]}})", 300});
  Seen seen;
  ToastManager::Instance->ShowToast("-");
  LoadLevelDataService::LoadLevelData(host, "3", Count<LoadLevelDataResponseModel>(seen), CountError(seen));
  // Waits until the request is at the server, so the host is lost in the middle of the call and
  // not before it was sent.
  ASSERT_TRUE(driver.RunUntil([&] { return server.Received().size() == 1; }, 10));
  EXPECT_TRUE(OverlayShown());
  engine::SceneManager::LoadScene("MainChoiceLevelScene");  // takes the host
  driver.Step();
  EXPECT_FALSE(OverlayShown()) << "the new screen is not left covered";
  for (int i = 0; i < 50; ++i) {
    // The server answers in real time while the driver's clock is virtual, so frames alone would
    // not let the reply arrive. Fifty rounds of 10 ms give it at least half a second.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    driver.Step();
  }
  // The reply must not reach any callback, since a real caller's callbacks could use objects that
  // went away with the host.
  EXPECT_EQ(seen.success + seen.error + seen.expired, 0);
  EXPECT_EQ(LastToast(), "-");

  // Without a host nothing is sent, and the overlay does not stay either.
  LoadLevelDataService::LoadLevelData(nullptr, "3", Count<LoadLevelDataResponseModel>(seen), CountError(seen));
  // Checked without running a frame, so the overlay has to be down by the time the call returns.
  EXPECT_FALSE(OverlayShown());
}

TEST_F(ServiceCallsTest, CommitWithoutOverlayStillHidesIt) {
  server.Answer("/app/level/commit", {200, R"({"code":200,"msg":"ok"})", 200});
  Seen seen;
  // False asks for no overlay, as for a report sent in the background. The zeros are the gems and
  // the status.
  CommitService::SetCommit(host, "3", "b1", "5", 0, 0, false, Count<CommitResponseModel>(seen), CountError(seen));
  EXPECT_FALSE(OverlayShown());
  ASSERT_TRUE(driver.RunUntil([&] { return server.Received().size() == 1; }, 10));
  EXPECT_FALSE(OverlayShown());
  // Shown after the request has arrived and while its reply is held back, so the overlay is surely
  // up when the commit ends. Its ending hides the overlay without asking who showed it.
  LoadingManager::ShowLoading();  // shown by someone else meanwhile
  ASSERT_TRUE(driver.RunUntil([&] { return seen.success == 1; }, 10));
  EXPECT_FALSE(OverlayShown());
}

TEST_F(ServiceCallsTest, LevelWithoutWordsIsNotEntered) {
  // An empty word list and a reply with no data at all must end alike: a toast, no overlay and
  // neither callback.
  for (const char* body : {R"({"code":200,"data":{"elements":[]}})", R"({"code":200})"}) {
    server.Answer("/app/level/loadLevelData", {200, body});
    Seen seen;
    ToastManager::Instance->ShowToast("-");
    LoadLevelDataService::LoadLevelData(host, "3", Count<LoadLevelDataResponseModel>(seen), CountError(seen));
    Settle(server.Received().size() + 1);
    EXPECT_EQ(LastToast(), "该关卡没有数据！") << body;
    // The caller learns nothing through its callbacks here, so code waiting for one of them to
    // leave its current state would go on waiting.
    EXPECT_EQ(seen.success + seen.error, 0) << body;
    EXPECT_FALSE(OverlayShown()) << body;
  }
}

TEST_F(ServiceCallsTest, SuccessToastsAndMessagesSent) {
  // No answers are set in this test: the server's default reply already counts as a success for
  // all five calls.
  Seen a, b, c, d, e;
  LoginService::SendSmsCode(host, "13800000000", 1, [&] { ++a.success; }, CountError(a));
  // Each call is settled before the next one starts. That fixes the places of the first three
  // requests and lets each toast be read before another replaces it.
  Settle(1);
  EXPECT_EQ(LastToast(), "验证码已发送");
  ChangeBookService::ChangeBookData(host, "b2", Count<ChangeBookResponseModel>(b), CountError(b));
  Settle(2);
  EXPECT_EQ(LastToast(), "切换词书成功。");
  ChangeUserInfoService::ChangeUserInfoData(host, std::nullopt, "小红", Count<ChangeUserInfoResponseModel>(c),
                                            CountError(c));
  Settle(3);
  EXPECT_EQ(LastToast(), "修改个人信息成功。");
  GetCommonInfoService::GetCommonInfoData(host, CommonInfoParameter::YHFWXY, Count<GetCommonInfoResponseModel>(d),
                                          CountError(d), CountExpired(d));
  // Sent without settling the call before it, so these two may reach the server in either order.
  // The checks below tell them apart by path.
  GetRandomPlayersService::GetRandomPlayers(host, 3, Count<GetRandomPlayersResponseModel>(e), CountError(e));
  Settle(5);
  for (const Seen* seen : {&a, &b, &c, &d, &e}) EXPECT_EQ(seen->success, 1);

  const auto received = server.Received();
  // The bodies are compared as whole strings, so the order of the keys, the spacing and the number
  // types all count: the phone is a string, the type a number.
  EXPECT_EQ(received[0].body, R"({"phone":"13800000000","type":1})");
  EXPECT_EQ(received[1].body, R"({"bookId":"b2"})");
  // An avatar that was not given goes out as an empty string and is not left out of the message.
  EXPECT_EQ(received[2].body, R"({"avatar":"","nickName":"小红"})");
  const auto& commonInfo = received[3].path == "/app/common/getCommonInfo" ? received[3] : received[4];
  const auto& players = received[3].path == "/app/common/getCommonInfo" ? received[4] : received[3];
  EXPECT_EQ(commonInfo.query, "infoCode=YHFWXY");
  EXPECT_FALSE(commonInfo.HasHeader("Channel")) << "asked for before sign-in: no common headers";
  EXPECT_EQ(players.query, "count=3");
  EXPECT_EQ(players.Header("Channel"), "Vivo");
}

TEST_F(ServiceCallsTest, CommitOfTheCurrentGameFromSceneData) {
  // This form of SetCommit takes the level, book and game from SceneData, so all three must be in
  // place before the call.
  SceneData::CurrentLevelModel->levelId = "L7";
  SceneData::CurrentResponseData->currentBook->bookId = "B9";
  SceneData::GameId = "5";
  Seen seen;
  CommitService::SetCommit(host, 30, 1, true, Count<CommitResponseModel>(seen), CountError(seen));
  Settle(1);
  EXPECT_EQ(seen.success, 1);
  // The first number lands in gems and the second in status. Swapping the two arguments would
  // still compile, and this comparison would catch it.
  EXPECT_EQ(server.Received()[0].body, R"({"levelId":"L7","bookId":"B9","gameId":"5","gems":30,"status":1})");
}

TEST_F(ServiceCallsTest, UserProgressAndLevelListChain) {
  server.Answer("/app/user/getInfo", {200, R"({"code":200,"data":{"userId":"u1","nickName":"小明","avatar":""}})"});
  server.Answer("/app/level/getCurrent",
                {200, R"({"code":200,"data":{"wordHasLearn":3,"wordWaitForLearn":9,"currentBook":{"bookId":"","bookName":""}}})"});
  int toLogin = 0, toChoice = 0, toLevels = 0, errors = 0;
  // The counters are shared by all runs and never reset, so later checks see totals: the second
  // run that goes to the login brings toLogin to 2.
  auto run = [&](bool showToast) {
    UserCurrentLevelListService::UserCurrentLevelList(
        host, [&] { ++toLogin; }, [&] { ++toChoice; }, [&] { ++toLevels; }, [&] { ++errors; }, showToast);
  };
  run(true);
  // Two requests, user and progress: the empty bookId ends the chain before the level list.
  Settle(2);
  EXPECT_EQ(toChoice, 1) << "no textbook chosen yet";
  EXPECT_EQ(toLevels + toLogin + errors, 0);
  // The chain hands its results over through SceneData; its callbacks carry no data.
  EXPECT_EQ(SceneData::UserInfoResponseData->nickName, "小明");
  EXPECT_EQ(SceneData::CurrentResponseData->wordWaitForLearn, 9);
  // Looks through the whole list and not just the last entry, so a level list request at any point
  // would fail.
  for (const auto& request : server.Received()) EXPECT_NE(request.path, "/app/level/getLevelList");

  server.Answer("/app/level/getCurrent",
                {200, R"({"code":200,"data":{"currentBook":{"bookId":"b5","bookName":"人教版八年级上"}}})"});
  server.Answer("/app/level/getLevelList",
                {200, R"({"code":200,"data":{"levels":[{"levelId":"1","levelName":"第一关","status":1}],"total":1}})"});
  run(true);
  // With a book the chain makes all three calls: 2 + 3 = 5 requests so far.
  Settle(5);
  EXPECT_EQ(toLevels, 1);
  // The id comes from the progress reply just received, which shows that the calls run one after
  // the other.
  EXPECT_EQ(server.Received().back().query, "bookId=b5");
  ASSERT_EQ(SceneData::LevelListResponseData->levels.size(), 1u);
  EXPECT_EQ(SceneData::LevelListResponseData->levels[0]->levelName, "第一关");

  server.Answer("/app/user/getInfo", {200, R"({"code":401})"});
  run(false);
  // One request more than before: an expiry on the user call ends the chain at once, without
  // asking for progress.
  Settle(6);
  EXPECT_EQ(toLogin, 1);
  server.Answer("/app/user/getInfo", {200, R"({"code":200})"});
  run(false);
  Settle(7);
  EXPECT_EQ(toLogin, 2) << "a reply without a user goes to the login";
  // A reply without a user counts as not signed in and not as an error. The later calls of the
  // chain treat a reply without data differently, as the next test shows.
  EXPECT_EQ(errors, 0);
}


TEST_F(ServiceCallsTest, ChainEndsOnAnExpiryOrAMissingPayloadOfItsLaterCalls) {
  // The replies to the second and third call, and the ending they must lead to. An empty levels
  // string marks a case whose chain stops before the third call.
  struct Case {
    const char* name;
    const char* progress;
    const char* levels;
    int toLogin, errors;
    const char* toast;
  };
  const char* kUser = R"({"code":200,"data":{"userId":"u1","nickName":"小明"}})";
  const char* kProgress = R"({"code":200,"data":{"currentBook":{"bookId":"b5","bookName":"人教版"}}})";
  const Case cases[] = {
      {"progress expired", R"({"code":401})", "", 1, 0, "token已经过期"},
      {"level list expired", kProgress, R"({"code":401})", 1, 0, "token已经过期"},
      {"progress without data", R"({"code":200})", "", 0, 1, "获取失败！错误原因:回复中没有数据"},
      {"level list without data", kProgress, R"({"code":200})", 0, 1, "获取关卡失败！错误原因:回复中没有数据"},
  };
  // Set once for all cases: the user call succeeds each time, so the ending depends on the later
  // two.
  server.Answer("/app/user/getInfo", {200, kUser});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.Answer("/app/level/getCurrent", {200, c.progress});
    server.Answer("/app/level/getLevelList", {200, c.levels});
    // Keeps the handle and not a copy of the list. The check at the end compares handles, so
    // storing a new list would fail even if its contents were equal.
    const auto levelsBefore = SceneData::LevelListResponseData;
    int toLogin = 0, toChoice = 0, toLevels = 0, errors = 0;
    // Requests add up over the cases, so each case counts from its own start.
    const size_t before = server.Received().size();
    UserCurrentLevelListService::UserCurrentLevelList(
        host, [&] { ++toLogin; }, [&] { ++toChoice; }, [&] { ++toLevels; }, [&] { ++errors; }, true);
    // The number of requests differs between the cases, so the first ending callback marks the end
    // of the chain.
    ASSERT_TRUE(driver.RunUntil([&] { return toLogin + toChoice + toLevels + errors > 0; }, 10));
    // The awaited count is already reached, so this waits for the network to fall idle and runs
    // two more frames, in which a second ending or an extra request would show.
    Settle(server.Received().size());
    // Two requests when the progress reply ends the chain, three when the level list reply does.
    EXPECT_EQ(server.Received().size() - before, std::string(c.levels).empty() ? 2u : 3u);
    // An expiry leads to the login without an error; a reply without data is an error and does not
    // lead to the login. Neither case may do both.
    EXPECT_EQ(toLogin, c.toLogin);
    EXPECT_EQ(errors, c.errors);
    EXPECT_EQ(toChoice + toLevels, 0);
    EXPECT_EQ(LastToast(), c.toast);
    EXPECT_EQ(SceneData::LevelListResponseData, levelsBefore) << "the level list is kept";
  }
}

}  // namespace
