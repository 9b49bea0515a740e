/*
 * Runs the app from parsed options to an exit code. RunApp sets up logging, platform values and
 * service settings, registers the scenes, then brings up the main loop, the renderer and input, in
 * that order. Inside an inner scope it opens the stores that other code reaches through
 * process-wide default pointers, and plays a script, a monkey run or the normal loop. The stores
 * close at the end of that scope, before the renderer and the main loop shut down. Exit code 2
 * from the setup means an unknown first scene, 1 another setup failure.
 */
#include "app/app_runner.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/monkey_mode.h"
#include "app/scene_list.h"
#include "app/service_settings.h"
#include "engine/core/log.h"
#include "engine/core/main_loop.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/platform/local_statistics_sdk.h"
#include "engine/platform/platform.h"
#include "engine/render/raster_cache.h"
#include "engine/resources/fonts.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/secret_store.h"
#include "engine/testing/script_runner.h"
#include "engine/ui/render_system.h"
#include "service/media/audio_download_utils.h"
#include "service/media/image_utils.h"
#include "service/net/network_utility.h"

namespace wordtrail {
namespace {

void PrintError(const std::string& message) { std::fprintf(stderr, "wordtrail: %s\n", message.c_str()); }

// The stores the app's preferences, token and analytics live in, for this process.
struct DeviceStores {
  std::unique_ptr<engine::KeyValueStore> settings;
  std::unique_ptr<engine::SecretStore> secrets;
  std::unique_ptr<engine::LocalStatisticsSdk> statistics;

  // The body runs before the members are destroyed, so the process-wide defaults are cleared while
  // the stores still exist. Without it they would point at freed objects during the rest of the
  // shutdown.
  ~DeviceStores() {
    engine::KeyValueStore::SetDefault(nullptr);
    engine::SecretStore::SetDefault(nullptr);
    engine::StatisticsSdk::SetDefault(nullptr);
  }
};

// Writes killed before their rename (the app was closed mid-write) leave temporary
// files beside their targets; nothing would ever reuse them.
void RemoveLeftoversOfKilledWrites(const std::filesystem::path& data) {
  for (const std::filesystem::path& folder :
       {data, std::filesystem::path(Tools::NetworkUtility::CacheDirectory()),
        std::filesystem::path(Tools::ImageUtils::CacheDirectory()),
        std::filesystem::path(Tools::AudioDownloadUtils::CacheDirectory()), engine::RasterCache::Folder()}) {
    // The count is tested as the condition, so a folder with nothing to remove logs no line.
    if (const int removed = engine::RemoveLeftoverTemporaryFiles(folder))
      engine::Log::Info("removed " + std::to_string(removed) + " unfinished file(s) in " + folder.string());
  }
}

// Needs the persistent data path to be final, since every file here is placed under it. `stores`
// keeps ownership and the defaults are plain pointers into it, so it has to outlive their use.
void OpenDeviceStores(DeviceStores& stores, const AppSettings& settings) {
  const std::filesystem::path& data = engine::Platform::PersistentDataPath();
  // Set before the cleanup below, which asks RasterCache::Folder() for one of the folders it
  // sweeps.
  engine::RasterCache::SetFolder(data / "raster_cache");
  // Runs before the stores are opened, so the sweep of the data folder cannot meet a file they are
  // still writing.
  RemoveLeftoversOfKilledWrites(data);
  stores.settings = engine::KeyValueStore::Open(data / "settings.db");
  engine::KeyValueStore::SetDefault(stores.settings.get());
  stores.secrets = engine::SecretStore::Open(data);
  engine::SecretStore::SetDefault(stores.secrets.get());
  engine::LocalStatisticsSdk::Options statistics;
  statistics.file = data / "statistics.jsonl";
  statistics.collectorUrl = settings.statisticsCollectorUrl;
  stores.statistics = std::make_unique<engine::LocalStatisticsSdk>(statistics);
  engine::StatisticsSdk::SetDefault(stores.statistics.get());
}

// SDL timer callback, which SDL may run on its own thread; it therefore only pushes an event,
// which SDL allows from other threads. Returning 0 cancels the timer, so it fires once.
Uint32 PushQuit(Uint32, void*) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  return 0;
}

std::string FirstScene(const CommandLine& cl) { return cl.scene ? *cl.scene : "SplashScene"; }

}  // namespace

int RunApp(const CommandLine& cl, const AppSettings& settings) {
  engine::Log::SetStderrEnabled(settings.debug);
  if (cl.logFile && !engine::Log::OpenFile(cl.logFile->c_str())) {
    PrintError("cannot write the log file " + *cl.logFile);
    return 1;
  }
  if (auto missing = engine::Fonts::CheckFiles()) {
    PrintError(*missing);
    return 1;
  }
  // Has to come before OpenDeviceStores, which builds its file paths from this folder.
  if (cl.dataDir) engine::Platform::SetPersistentDataPath(*cl.dataDir);
  if (settings.platform) engine::Platform::SetRuntimePlatform(*settings.platform);
  engine::Platform::SetAppVersion(WORDTRAIL_VERSION);
  ApplyServiceSettings(settings);
  // Tests whether a seed was given, not its value, so `--seed 0` seeds with 0.
  if (cl.seed) engine::Random::Seed(*cl.seed);
  else if (cl.monkey) engine::Random::Seed(1);  // a monkey run repeats without --seed too
  engine::Platform::SetSafeAreaInsets({cl.safeArea[0], cl.safeArea[1], cl.safeArea[2], cl.safeArea[3]});

  RegisterScenes();
  const std::string first = FirstScene(cl);
  // Checked after registration, which fills the registry, and before MainLoop::Init, so a mistyped
  // `--scene` ends with code 2 without opening a window.
  if (!engine::SceneRegistry::Has(first)) {
    PrintError("unknown scene " + first);
    return 2;
  }

  engine::EngineOptions options;
  options.headless = cl.headless;
  options.width = cl.windowWidth;
  options.height = cl.windowHeight;
  if (!engine::MainLoop::Init(options)) {
    // SDL_GetError is read before Shutdown, because later SDL calls may replace the message.
    PrintError(std::string("cannot create the window: ") + SDL_GetError());
    engine::MainLoop::Shutdown();
    return 1;
  }
  engine::RenderSystem::Options render;
  // Text other than these two values leaves the default preference in place and is not reported.
  if (settings.renderer == "software") render.preference = engine::RendererPreference::Software;
  if (settings.renderer == "accelerated") render.preference = engine::RendererPreference::Accelerated;
  if (!engine::RenderSystem::Install(render)) {
    PrintError(std::string("cannot create the renderer: ") + SDL_GetError());
    engine::MainLoop::Shutdown();
    return 1;
  }
  engine::Input::Install();

  int exitCode = 0;
  {
    DeviceStores stores;
    OpenDeviceStores(stores, settings);
    if (cl.script) {
      engine::testing::ScriptOptions script;
      // Set before startApp is built: the lambda copies fixedDt at that moment, so a later change
      // would not reach the first frame.
      if (cl.fixedDt) script.fixedDt = static_cast<float>(*cl.fixedDt);
      // After the script's stored settings: the first scene is in place for its first
      // other line.
      script.startApp = [&first, dt = script.fixedDt] {
        engine::SceneManager::LoadScene(first);
        engine::MainLoop::RunFrame(dt);
      };
      exitCode = engine::testing::RunScriptFile(*cl.script, script);
    } else if (cl.monkey) {
      MonkeyModeOptions monkey;
      monkey.events = *cl.monkey;
      // The same fallback as the engine's seed above, so a run without `--seed` has both
      // generators start from 1.
      monkey.seed = cl.seed.value_or(1);
      if (cl.fixedDt) monkey.fixedDt = static_cast<float>(*cl.fixedDt);
      monkey.firstScene = first;
      engine::SceneManager::LoadScene(first);
      engine::MainLoop::RunFrame(monkey.fixedDt);
      exitCode = RunMonkeyMode(monkey);
    } else {
      engine::SceneManager::LoadScene(first);
      // The delay is in milliseconds: 2.5 seconds becomes 2500. Only this branch starts the timer,
      // so `--seconds` has no effect on script and monkey runs.
      if (cl.seconds) SDL_AddTimer(static_cast<Uint32>(*cl.seconds * 1000.0), PushQuit, nullptr);
      exitCode = engine::MainLoop::Run();
    }
    // Taken after the run has ended but before RenderSystem::Shutdown, while there is still a
    // renderer to read from.
    if (cl.screenshot && !engine::RenderSystem::SaveScreenshot(*cl.screenshot)) {
      PrintError("cannot write the screenshot " + *cl.screenshot);
      // A failed run keeps its own code; only a run that ended with 0 is turned into 1 by the
      // missing screenshot.
      exitCode = exitCode ? exitCode : 1;
    }
  }
  engine::RenderSystem::Shutdown();
  engine::MainLoop::Shutdown();
  return exitCode;
}

}  // namespace wordtrail
