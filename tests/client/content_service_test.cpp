// The client against the real content service (a child process on a free port): a
// signed-in walk from the SMS code to a level commit, and service faults on the way.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/net/web_request.h"
#include "engine/testing/headless_driver.h"
#include "engine/ui/text.h"
#include "service/calls/change_book_service.h"
#include "service/calls/commit_service.h"
#include "service/calls/get_games_service.h"
#include "service/calls/get_word_book_list_service.h"
#include "service/calls/load_level_data_service.h"
#include "service/calls/login_service.h"
#include "service/calls/user_current_level_list_service.h"
#include "service/net/url_config.h"
#include "shell/overlay/overlay_builders.h"
#include "shell/overlay/toast_manager.h"
#include "shell/scene/scene_data.h"
#include "tests/client/client_test_support.h"
#include "tests/support/content_service_process.h"

namespace {

using namespace ScenesScripts::PublicServer;
using ScenesScripts::Public::ToastManager;
using ToolsProject::SceneData;

using test_support::kSmsCode;
constexpr const char* kPhone = "13800138000";

using ContentService = test_support::ContentServiceProcess;

// Carries the service calls, which take a component as their first argument.
struct Host : engine::Component {};

void BuildEmptyScene() { engine::GameObject::CreateUI("Canvas"); }

// Needs no real scenes: the calls are made directly, and their endings are read from callbacks,
// toasts and SceneData. Each test has its own service process and data folder, so every walk
// begins with a new user.
class ContentServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (service.url().empty()) GTEST_SKIP() << "wordtrail-content is not built in this tree";
    SceneData::Reset();
    // Empty scenes are enough here, since the tests only check which one is active.
    for (const char* scene : {"LoginScene", "MainChoiceLevelScene"}) engine::SceneRegistry::Register(scene, BuildEmptyScene);
    // Created by hand because this fixture does not set up the persistent objects. LastToast reads
    // the toast manager without a null check.
    ScenesScripts::Public::CreateToastOverlay();
    ScenesScripts::Public::CreateLoadingOverlay();
    Config::UrlConfig::BaseUrl = service.url();
    engine::SceneManager::LoadScene("MainChoiceLevelScene");
    driver.Step();
    host = engine::GameObject::Create("Host")->AddComponent<Host>();
  }
  void TearDown() override { SceneData::Reset(); }

  bool Until(const std::function<bool()>& done) { return driver.RunUntil(done, 10); }
  std::string LastToast() const { return ToastManager::Instance->toastText->text(); }

  // SMS code, sign-in, token stored as the login screen does.
  void SignIn() {
    bool sent = false;
    LoginService::SendSmsCode(host, kPhone, 1, [&] { sent = true; });
    ASSERT_TRUE(Until([&] { return sent; })) << LastToast();
    EXPECT_EQ(LastToast(), "验证码已发送");
    std::shared_ptr<LoginResponseModel> login;
    LoginService::GetLoginRequestData(host, kPhone, kSmsCode, [&](auto reply) { login = reply; });
    ASSERT_TRUE(Until([&] { return login != nullptr; })) << LastToast();
    // A reply alone does not prove a sign-in, so its data and token are checked before the token
    // is stored.
    ASSERT_TRUE(login->data);
    ASSERT_FALSE(login->data->token.empty());
    token = login->data->token;
    data.SetToken(token);
  }

  client_test::DataFolder data;
  engine::testing::HeadlessDriver driver;
  ContentService service;
  Host* host = nullptr;
  std::string token;
};

// Each step feeds the next: the book list gives the book id, the chosen book gives the levels, the
// level gives its games, and the commit is checked against a fresh games list.
TEST_F(ContentServiceTest, SignedInWalkFromTextbookToCommit) {
  // Starts before the sign-in, so the reply that brings the token is covered too.
  client_test::LogCapture log;
  SignIn();

  // A new user has no textbook yet.
  int toLogin = 0, toChoice = 0, toLevels = 0, errors = 0;
  // One counter for each possible ending, so the test sees which one was taken and that it came
  // once. The same call is used before and after a book is chosen.
  auto chain = [&] {
    UserCurrentLevelListService::UserCurrentLevelList(
        host, [&] { ++toLogin; }, [&] { ++toChoice; }, [&] { ++toLevels; }, [&] { ++errors; }, true);
  };
  chain();
  // Waits for whichever ending comes first, so a wrong one fails at once on the next line without
  // using up the full time.
  ASSERT_TRUE(Until([&] { return toLogin + toChoice + toLevels + errors > 0; })) << LastToast();
  ASSERT_EQ(toChoice, 1) << LastToast();

  std::shared_ptr<GetWordBookListResponse> books;
  GetWordBookListService::GetWordBookListData(host, [&](auto reply) { books = reply; });
  ASSERT_TRUE(Until([&] { return books != nullptr; })) << LastToast();
  ASSERT_TRUE(books->data && !books->data->sections.empty());
  const auto& section = books->data->sections.front();
  ASSERT_FALSE(section->editions.empty());
  ASSERT_FALSE(section->editions.front()->books.empty());
  const std::string bookId = section->editions.front()->books.front()->bookId;

  bool changed = false;
  ChangeBookService::ChangeBookData(host, bookId, [&](auto) { changed = true; });
  ASSERT_TRUE(Until([&] { return changed; })) << LastToast();
  EXPECT_EQ(LastToast(), "切换词书成功。");

  chain();
  // toChoice is still 1 from the first run, so the sum used above would already be positive. This
  // wait looks only at the endings that have not happened yet.
  ASSERT_TRUE(Until([&] { return toLevels == 1 || errors > 0 || toLogin > 0; })) << LastToast();
  ASSERT_EQ(toLevels, 1);
  EXPECT_EQ(SceneData::CurrentResponseData->currentBook->bookId, bookId);
  ASSERT_FALSE(SceneData::LevelListResponseData->levels.empty());
  // The later calls and the commit work on the current level, which the map would normally set on
  // a tap.
  SceneData::CurrentLevelModel = SceneData::LevelListResponseData->levels.front();

  std::shared_ptr<LoadLevelDataResponseModel> level;
  LoadLevelDataService::LoadLevelData(host, SceneData::CurrentLevelModel->levelId, [&](auto reply) { level = reply; });
  ASSERT_TRUE(Until([&] { return level != nullptr; })) << LastToast();
  ASSERT_FALSE(level->data->elements.empty());
  EXPECT_FALSE(level->data->elements.front()->elementEn.empty());

  std::shared_ptr<GetGamesResponseModel> games;
  GetGamesService::GetGamesInfoData(host, SceneData::CurrentLevelModel->levelId, [&](auto reply) { games = reply; });
  ASSERT_TRUE(Until([&] { return games != nullptr; })) << LastToast();
  ASSERT_TRUE(games->data && !games->data->games.empty());
  // The commit receives neither a level nor a game as an argument, so the games data and the game
  // id are placed in SceneData first.
  SceneData::GetGamesResponseData = games->data;
  SceneData::GameId = games->data->games.front()->gameId;

  bool committed = false;
  CommitService::SetCommit(host, 20, 1, true, [&](auto) { committed = true; });
  ASSERT_TRUE(Until([&] { return committed; })) << LastToast();

  // The next games list agrees with the commit.
  std::shared_ptr<GetGamesResponseModel> after;
  GetGamesService::GetGamesInfoData(host, SceneData::CurrentLevelModel->levelId, [&](auto reply) { after = reply; });
  ASSERT_TRUE(Until([&] { return after != nullptr; }));
  // Relies on the list keeping its order: the first game is the one committed above. From zero,
  // one commit of 20 gems gives one play and a total of 20.
  const auto& played = after->data->games.front();
  EXPECT_EQ(played->totalPlayCount, 1);
  EXPECT_EQ(played->totalGems, 20);

  EXPECT_FALSE(log.Contains(token)) << "the sign-in token never reaches the log";
}

// Sends the same request through five kinds of failure: an expired sign-in, broken JSON, an HTTP
// error, an error code in the body and a dropped connection. Each must end in its own toast
// without calling the success callback.
TEST_F(ContentServiceTest, ServiceFaultsEndInToasts) {
  SignIn();
  const std::string levelId = "1";
  struct Case {
    std::string fault;
    std::string toastPrefix;
  };
  // Only the beginning of each toast is fixed. For broken JSON and dropped connections the rest is
  // detail that can vary.
  const std::vector<Case> cases = {
      {R"({"path":"/app/game/getGames","code":401})", "token已经过期"},
      {R"({"path":"/app/game/getGames","malformed":true})", "获取失败！错误原因:JSON Parse Error: "},
      {R"({"path":"/app/game/getGames","httpStatus":502})", "获取失败！错误原因:Error: ProtocolError, HTTP Status Code: 502"},
      {R"({"path":"/app/game/getGames","code":500})", "获取失败！错误原因:Unknown error"},
      {R"({"path":"/app/game/getGames","drop":true})", "获取失败！错误原因:Error: "},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(service.Fault(c.fault)) << c.fault;
    // The marker makes the wait below end only on a new toast, not on the one left by the case
    // before.
    ToastManager::Instance->ShowToast("-");
    bool success = false;
    GetGamesService::GetGamesInfoData(host, levelId, [&](auto) { success = true; });
    ASSERT_TRUE(Until([&] { return LastToast() != "-"; })) << c.fault;
    // Searching backwards from position 0 can match only at the very start, so 0 means that the
    // toast begins with the prefix.
    EXPECT_EQ(LastToast().rfind(c.toastPrefix, 0), 0u) << c.fault << " gave " << LastToast();
    EXPECT_FALSE(success);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "MainChoiceLevelScene") << "the games list stays on the map";
  }
}

}  // namespace
