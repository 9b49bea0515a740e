// Whole fishing games with the user's seat on autoplay, through the real scene on the
// virtual clock (60 frames a game second), headless and without drawing, against a
// content service of its own. Reports games per second and how much faster than the
// game's own clock they run on one core ("speedup": game seconds per second of this
// thread's CPU time; "speedup_wall" also counts the waits for the service and media,
// during which the virtual clock holds, and whatever else the machine is doing).
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/testing/headless_driver.h"
#include "games/fishing/word_fishing_result_controllers.h"
#include "games/fishing/word_fishing_scene.h"
#include "service/calls/change_book_service.h"
#include "service/calls/get_games_service.h"
#include "service/calls/load_level_data_service.h"
#include "service/calls/login_service.h"
#include "service/calls/user_current_level_list_service.h"
#include "service/net/url_config.h"
#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"
#include "shell/scene/game_code.h"
#include "shell/scene/scene_data.h"
#include "shell/startup/persistent_objects.h"
#include "tests/client/client_test_support.h"
#include "tests/support/content_service_process.h"
#include "tests/support/sign_in.h"
#include "words/list_utils.h"

namespace {

// CPU time of the calling thread alone. It stands still while the thread sleeps or waits, and work
// done on other threads does not show in it. Just the difference of two readings has a meaning.
double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

using ScenesScripts::WordFishingScene::Controllers::WordFishingGameOverDialogController;
using ToolsProject::SceneData;

// An empty component that the service calls below take as their host.
struct Host : engine::Component {};

// A fixed step ties game time to the number of frames and not to the speed of the machine: 60
// frames make one game second.
engine::testing::DriverOptions Options() {
  engine::testing::DriverOptions options;
  options.fixedDt = 1.f / 60;
  options.realTimeLimitSeconds = 600;
  return options;
}

// A signed-in user on the first level of the first sample textbook, as the level map
// leaves it; false when a step fails.
bool OpenFirstLevel(engine::testing::HeadlessDriver& driver, client_test::DataFolder& data, Host* host) {
  using namespace ScenesScripts::PublicServer;
  // All waits below share this helper and its limit of 20. The calls answer through callbacks, so
  // frames have to run until a flag is set, and a wait that runs out makes the function return
  // false.
  auto until = [&](const std::function<bool()>& done) { return driver.RunUntil(done, 20); };
  const std::string token = test_support::SignIn(driver, host, "13800138000", 20);
  if (token.empty()) return false;
  // Stored before the calls below, which act for the user who has just signed in.
  data.SetToken(token);
  bool changed = false;
  ChangeBookService::ChangeBookData(host, "111", [&](auto) { changed = true; });
  if (!until([&] { return changed; })) return false;
  // The four callbacks all raise the same count, so the wait is over whichever of them is called.
  // Whether the list really came is decided afterwards, from the data itself.
  int ends = 0;
  UserCurrentLevelListService::UserCurrentLevelList(
      host, [&] { ++ends; }, [&] { ++ends; }, [&] { ++ends; }, [&] { ++ends; }, true);
  // The order matters: the pointer is tested before its list, and the list must not be empty
  // because front() is called on it next.
  if (!until([&] { return ends > 0; }) || !SceneData::LevelListResponseData ||
      SceneData::LevelListResponseData->levels.empty())
    return false;
  SceneData::CurrentLevelModel = SceneData::LevelListResponseData->levels.front();
  bool loaded = false;
  // The level id comes from the model set just above, so this call cannot move ahead of the level
  // list. The reply goes into SceneData, which outlives this function and is where the game
  // scene's data is left.
  LoadLevelDataService::LoadLevelData(host, SceneData::CurrentLevelModel->levelId, [&](auto reply) {
    SceneData::LevelData = reply->data;
    loaded = true;
  });
  if (!until([&] { return loaded; })) return false;
  bool games = false;
  GetGamesService::GetGamesInfoData(host, SceneData::CurrentLevelModel->levelId, [&](auto reply) {
    SceneData::GetGamesResponseData = reply->data;
    games = true;
  });
  if (!until([&] { return games; })) return false;
  // Picks one game from the list by its code. A level that does not offer it gives no result, and
  // the function returns false without setting GameId.
  auto game = ToolsProject::GameUtils::GetGameIdByCode(SceneData::GetGamesResponseData,
                                                       ToolsProject::ToString(ToolsProject::GameCodeEnum::dcdjb));
  if (!game) return false;
  SceneData::GameId = game->gameId;
  return true;
}

void BM_FishingAutoplayGame(benchmark::State& state) {
  // With the sample pictures and audio, as the app meets them (fetched once, then cached).
  test_support::ContentServiceProcess service(test_support::ContentServiceProcess::SampleMediaArgs());
  // SkipWithError just marks the run as failed and does not leave the function, so it needs the
  // return after it here and at the later checks.
  if (service.url().empty()) {
    state.SkipWithError("wordtrail-content is not built in this tree");
    return;
  }
  engine::Log::SetStderrEnabled(false);
  SceneData::Reset();
  Config::UrlConfig::BaseUrl = service.url();
  // Locals are destroyed in reverse order: the driver goes first, then the data folder, then the
  // service declared above, so the service outlives the client that talks to it.
  client_test::DataFolder data;
  engine::testing::HeadlessDriver driver(Options());
  engine::SceneRegistry::Register("HostScene", [] { engine::GameObject::CreateUI("Canvas"); });
  engine::SceneRegistry::Register("SelectGameScene", [] { engine::GameObject::CreateUI("Canvas"); });
  ScenesScripts::WordFishingScene::RegisterWordFishingScene();
  ScenesScripts::Public::EnsurePersistentObjects();
  engine::SceneManager::LoadScene("HostScene");
  driver.Step();
  engine::GameObject* hostObject = engine::GameObject::Create("Host");
  // The host must outlive the change to the game scene, so it is marked before any further scene
  // is loaded.
  engine::DontDestroyOnLoad(hostObject);
  if (!OpenFirstLevel(driver, data, hostObject->AddComponent<Host>())) {
    state.SkipWithError("the content service did not open the first level");
    return;
  }
  // Nothing in this benchmark feeds input, so the seat has to play by itself for a game to reach
  // its end.
  ToolsPrefs::PrefsUtils::SetPreference<bool>(ToolsPrefs::PrefsKey::IsAutoPlayKey, true);
  ToolsPrefs::PrefsUtils::SetPreference<bool>(ToolsPrefs::PrefsKey::WordFishingIsShowInstrumentKey, true);
  // Seeded once before the loop and not for each game: the games of one run may differ, but each
  // call of this function starts from the same random state.
  Tools::ListUtils::random.seed(1);

  double gameSeconds = 0, realSeconds = 0, cpuSeconds = 0;
  std::int64_t games = 0;
  for (auto _ : state) {
    const auto realStart = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuSeconds();
    const double gameStart = engine::Time::time;
    engine::SceneManager::LoadScene("WordFishingScene");
    // One frame runs before the result dialog is looked for, so the load can replace a scene in
    // which the last game's dialog is still showing.
    driver.Step();
    const bool ended = driver.RunUntil(
        [] {
          // The pointer is tested first, since the game has to run for a while with no dialog
          // present.
          auto* dialog = WordFishingGameOverDialogController::Instance;
          return dialog && dialog->IsShowing();
        },
        3600);
    if (!ended) {
      state.SkipWithError("a game did not reach its result");
      return;
    }
    // Reached by finished games alone, so the three sums and the game count cover the same games.
    gameSeconds += engine::Time::time - gameStart;
    realSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart).count();
    cpuSeconds += ThreadCpuSeconds() - cpuStart;
    ++games;
  }
  state.SetItemsProcessed(games);
  // These are plain values, already divided by the times measured here. Three games of 120 game
  // seconds each, in 2 CPU seconds and 4 wall seconds, give 1.5 games per second, a speedup of 180
  // and a speedup_wall of 90.
  state.counters["games_per_second"] = benchmark::Counter(static_cast<double>(games) / cpuSeconds);
  state.counters["game_seconds_per_game"] = benchmark::Counter(gameSeconds / static_cast<double>(games));
  state.counters["speedup"] = benchmark::Counter(gameSeconds / cpuSeconds);
  state.counters["speedup_wall"] = benchmark::Counter(gameSeconds / realSeconds);
  // The library may enter the function several times with growing iteration counts, so this line
  // can be printed more than once. The last one belongs to the longest run.
  std::printf("fishing: %.2f games per CPU second, %.0f game seconds a game, %.0fx real time on one core "
              "(%.0fx by the wall clock)\n",
              static_cast<double>(games) / cpuSeconds, gameSeconds / static_cast<double>(games),
              gameSeconds / cpuSeconds, gameSeconds / realSeconds);
  SceneData::Reset();
}
// One iteration is a whole game, so the run length is set by a minimum time and not by a fixed
// number of games.
BENCHMARK(BM_FishingAutoplayGame)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
