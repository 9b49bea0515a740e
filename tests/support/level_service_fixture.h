#pragma once
// The quiz and game scenes against the real content service (a child process on a free
// port): a signed-in user with the first sample textbook, its first level opened the way
// the level map opens it, and the game chosen the way the game menu chooses it.
#include <gtest/gtest.h>
#include <httplib.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/testing/headless_driver.h"
#include "engine/ui/text.h"
#include "service/calls/change_book_service.h"
#include "service/calls/get_games_service.h"
#include "service/calls/load_level_data_service.h"
#include "service/calls/user_current_level_list_service.h"
#include "service/net/url_config.h"
#include "shell/analytics/analytics_utils.h"
#include "shell/dialogs/show_win_dialog_manager.h"
#include "shell/overlay/toast_manager.h"
#include "shell/scene/game_code.h"
#include "shell/scene/scene_data.h"
#include "shell/startup/persistent_objects.h"
#include "tests/client/client_test_support.h"
#include "tests/support/content_service_process.h"
#include "tests/support/sign_in.h"

namespace test_support {

inline constexpr const char* kPhone = "13800138000";
inline constexpr const char* kBookId = "111";

// The sample pictures and audio too, when this build has made them.
struct SampleMediaContentService : ContentServiceProcess {
  SampleMediaContentService() : ContentServiceProcess(SampleMediaArgs()) {}
};

struct Host : engine::Component {};

inline void BuildEmptyScene() { engine::GameObject::CreateUI("Canvas"); }

class LevelServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (service.url().empty()) GTEST_SKIP() << "wordtrail-content is not built in this tree";
    ToolsProject::SceneData::Reset();
    ToolAnalytics::AnalyticsUtils::IsAnalyticsInitialized = false;
    ToolAnalytics::AnalyticsUtils::delayedEvents.clear();
    Config::UrlConfig::BaseUrl = service.url();
    for (const char* scene : {"LoginScene", "SelectGameScene", "HostScene"})
      engine::SceneRegistry::Register(scene, BuildEmptyScene);
    ScenesScripts::Public::EnsurePersistentObjects();
    engine::SceneManager::LoadScene("HostScene");
    driver.Step();
    engine::GameObject* hostObject = engine::GameObject::Create("Host");
    engine::DontDestroyOnLoad(hostObject);
    host = hostObject->AddComponent<Host>();
    OpenFirstLevel();
  }
  void TearDown() override { ToolsProject::SceneData::Reset(); }

  bool Until(const std::function<bool()>& done, double limit = 10) { return driver.RunUntil(done, limit); }
  static std::string LastToast() {
    auto* toast = ScenesScripts::Public::ToastManager::Instance;
    return toast && toast->toastText ? toast->toastText->text() : std::string();
  }
  static bool ToastShown() {
    auto* toast = ScenesScripts::Public::ToastManager::Instance;
    return toast && toast->toastPanel && toast->toastPanel->activeInHierarchy();
  }

  // Sign-in, the first textbook, its progress and level list, the first level's words
  // and games: what the login screen, textbook choice and level map leave behind.
  void OpenFirstLevel() {
    using namespace ScenesScripts::PublicServer;
    using ToolsProject::SceneData;
    const std::string token = SignIn(driver, host, kPhone);
    ASSERT_FALSE(token.empty()) << LastToast();
    data.SetToken(token);
    bool changed = false;
    ChangeBookService::ChangeBookData(host, kBookId, [&](auto) { changed = true; });
    ASSERT_TRUE(Until([&] { return changed; })) << LastToast();
    int ends = 0, toLevels = 0;
    UserCurrentLevelListService::UserCurrentLevelList(
        host, [&] { ++ends; }, [&] { ++ends; }, [&] { ++toLevels; ++ends; }, [&] { ++ends; }, true);
    ASSERT_TRUE(Until([&] { return ends > 0; })) << LastToast();
    ASSERT_EQ(toLevels, 1) << LastToast();
    ASSERT_FALSE(SceneData::LevelListResponseData->levels.empty());
    SceneData::CurrentLevelModel = SceneData::LevelListResponseData->levels.front();
    bool loaded = false;
    LoadLevelDataService::LoadLevelData(host, SceneData::CurrentLevelModel->levelId, [&](auto reply) {
      SceneData::LevelData = reply->data;
      loaded = true;
    });
    ASSERT_TRUE(Until([&] { return loaded; })) << LastToast();
    bool games = false;
    GetGamesService::GetGamesInfoData(host, SceneData::CurrentLevelModel->levelId, [&](auto reply) {
      SceneData::GetGamesResponseData = reply->data;
      games = true;
    });
    ASSERT_TRUE(Until([&] { return games; })) << LastToast();
    ASSERT_TRUE(SceneData::LevelData && !SceneData::LevelData->elements.empty());
    driver.Advance(3);  // the textbook toast has faded
  }

  // The game menu's choice: the game id of `code` into SceneData.GameId.
  void ChooseGame(ToolsProject::GameCodeEnum code) {
    auto game = ToolsProject::GameUtils::GetGameIdByCode(ToolsProject::SceneData::GetGamesResponseData,
                                                         ToolsProject::ToString(code));
    ASSERT_TRUE(game) << ToolsProject::ToString(code);
    ToolsProject::SceneData::GameId = game->gameId;
  }

  // The service's counters of a game on the current level (a fresh games list).
  ScenesScripts::PublicServer::GameModelPtr ServiceGame(ToolsProject::GameCodeEnum code) {
    ScenesScripts::PublicServer::GetGamesResponseDataPtr fresh;
    ScenesScripts::PublicServer::GetGamesService::GetGamesInfoData(
        host, ToolsProject::SceneData::CurrentLevelModel->levelId, [&](auto reply) { fresh = reply->data; });
    if (!Until([&] { return fresh != nullptr; })) return nullptr;
    return ToolsProject::GameUtils::GetGameIdByCode(fresh, ToolsProject::ToString(code));
  }

  // Events held back for the statistics SDK (it is not started in these tests).
  static const ToolAnalytics::AnalyticsUtils::DelayedEvent* HeldEvent(ToolAnalytics::AnalyticsEvent event) {
    const auto& held = ToolAnalytics::AnalyticsUtils::delayedEvents;
    for (auto it = held.rbegin(); it != held.rend(); ++it)
      if (it->event == event) return &*it;
    return nullptr;
  }

  // The level's counters and the chosen game's as the app holds them (-1 for what it
  // does not hold).
  struct Counters {
    int gainGems, plays, wins, gems, learned;
  };
  static Counters Now() {
    using ToolsProject::SceneData;
    auto game = ToolsProject::GameUtils::GetGameById(SceneData::GetGamesResponseData, SceneData::GameId);
    return {SceneData::CurrentLevelModel->gainGems, game ? game->totalPlayCount : -1, game ? game->totalWinCount : -1,
            game ? game->totalGems : -1,
            SceneData::CurrentResponseData ? SceneData::CurrentResponseData->wordHasLearn : -1};
  }

  // The gems the win dialog grants ("奖励N个智慧宝石").
  static int WinGems() {
    const std::string text = ScenesScripts::Public::ShowWinDialogManager::Instance->diamondNumText->text();
    return std::stoi(text.substr(text.find("奖励") + std::string("奖励").size()));
  }

  void LoadScene(const std::string& name) {
    engine::SceneManager::LoadScene(name);
    driver.Step();
    driver.Step();
  }

  client_test::DataFolder data;
  // A coarse step: the browser's reward needs six minutes of game time.
  static engine::testing::DriverOptions Options() {
    engine::testing::DriverOptions options;
    options.fixedDt = 0.05f;
    return options;
  }
  engine::testing::HeadlessDriver driver{Options()};
  SampleMediaContentService service;
  Host* host = nullptr;
};

}  // namespace test_support
