// CPU per drawn frame of the level map while a finger drags the level strip, with the
// headless software renderer at 1266 × 585: the screen a child scrolls most. The bench
// signs in against a wordtrail-content it starts itself and opens the first textbook's
// map as a child would (stage, edition, book, confirm).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/main_loop.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/net/web_request.h"
#include "engine/render/renderer.h"
#include "engine/testing/headless_driver.h"
#include "engine/ui/render_system.h"
#include "scenes/choice_book/choice_book_scene.h"
#include "scenes/main_choice_level/choice_level_controller.h"
#include "scenes/main_choice_level/main_choice_level_scene.h"
#include "scenes/select_game/select_game_scene.h"
#include "service/calls/login_service.h"
#include "service/net/url_config.h"
#include "shell/scene/scene_data.h"
#include "shell/startup/persistent_objects.h"
#include "tests/client/client_test_support.h"
#include "tests/support/content_service_process.h"
#include "tests/support/sign_in.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// An empty component that gives the sign-in a host.
struct Host : engine::Component {};
void BuildEmptyScene() { GameObject::CreateUI("Canvas"); }

// The opened map, made once for every benchmark of the run.
class LevelMap {
 public:
  // The map is built on the first call and kept until the process ends. A failed attempt is kept
  // as well: later calls return the same object with ready() false and do not try again.
  static LevelMap& Get() {
    static LevelMap map;
    return map;
  }
  bool ready() const { return ready_; }
  // Valid just after ready() has returned true: without a service the constructor returns early
  // and driver_ is still null.
  engine::testing::HeadlessDriver& driver() { return *driver_; }

 private:
  LevelMap() {
    engine::Log::SetStderrEnabled(false);
    if (service_.url().empty()) return;
    data_ = std::make_unique<client_test::DataFolder>();
    engine::testing::DriverOptions options;
    // Frames must really be drawn, because the benchmark reads the renderer's statistics and can
    // save a screenshot.
    options.drawFrames = true;
    driver_ = std::make_unique<engine::testing::HeadlessDriver>(options);
    ToolsProject::SceneData::Reset();
    Config::UrlConfig::BaseUrl = service_.url();
    ScenesScripts::ChoiceBookScene::RegisterChoiceBookScene();
    ScenesScripts::MainChoiceLevelScene::RegisterMainChoiceLevelScene();
    ScenesScripts::SelectGameScene::RegisterSelectGameScene();
    // These scenes get a bare canvas. LoginScene is loaded below just to have a scene in which to
    // sign in.
    for (const char* scene : {"LoginScene", "SettingScene", "WordScanScene"})
      engine::SceneRegistry::Register(scene, BuildEmptyScene);
    ScenesScripts::Public::EnsurePersistentObjects();
    engine::SceneManager::LoadScene("LoginScene");
    driver_->Step();
    // The book is opened only if the sign-in worked, and ready_ stays false unless both succeed.
    ready_ = SignIn() && OpenFirstBook();
  }

  bool Until(const std::function<bool()>& done) { return driver_->RunUntil(done, 20); }
  // Taps the named object, then runs frames until no request is busy and no scene load is pending.
  // The next tap looks its button up by name, so it must not start before the screen has settled.
  // A missing object gives false at once.
  bool Tap(const char* name) {
    GameObject* obj = driver_->FindByName(name);
    if (!obj || !driver_->Tap(obj)) return false;
    return Until([] { return !engine::WebRequests::IsBusy() && !engine::SceneManager::IsLoadPending(); });
  }
  bool SignIn() {
    auto* host = GameObject::Create("Host")->AddComponent<Host>();
    const std::string token = test_support::SignIn(*driver_, host, "13800138000", 20);
    if (token.empty()) return false;
    data_->SetToken(token);
    return true;
  }
  bool OpenFirstBook() {
    ToolsProject::SceneData::IsShowBack = false;
    engine::SceneManager::LoadScene("ChoiceBookScene");
    if (!Until([&] { return driver_->FindByName("EducatedLevelButton") != nullptr; })) return false;
    // The order is the path through the screen, as each choice leads to the next. The first tap
    // that fails ends it.
    for (const char* name : {"EducatedLevelButton", "BookVersionButton", "BookButton", "confirmButton"})
      if (!Tap(name)) return false;
    using ScenesScripts::MainChoiceLevelScene::Controllers::ChoiceLevelController;
    // The scene's name alone is not enough: the controller must exist, which is tested before it
    // is used, and must have finished building the map.
    if (!Until([] {
          return engine::SceneManager::GetActiveSceneName() == "MainChoiceLevelScene" &&
                 ChoiceLevelController::Instance && !ChoiceLevelController::Instance->IsBuilding();
        }))
      return false;
    return driver_->Advance(3);  // intro motion and toasts are over
  }

  // The order of these members counts. service_ comes first because the constructor reads its
  // address, and destruction runs backwards, so the driver goes before the data folder and the
  // service.
  test_support::ContentServiceProcess service_;
  std::unique_ptr<client_test::DataFolder> data_;
  std::unique_ptr<engine::testing::HeadlessDriver> driver_;
  bool ready_ = false;
};

// Sends one mouse event into the main loop. SDL_Event is a union, so only the part that belongs to
// the type may be filled in: motion for moves, button for press and release.
void Pointer(Uint32 type, Vec2 p) {
  SDL_Event e{};
  e.type = type;
  // Engine points count y from the bottom and SDL from the top, so y is flipped: on a screen 585
  // high, y 100 becomes 485.
  const int x = static_cast<int>(p.x), y = static_cast<int>(engine::Screen::height - p.y);
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    // Says that the left button is held during the move, which makes it a drag and not a hover.
    e.motion.state = SDL_BUTTON_LMASK;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
  }
  engine::MainLoop::InjectEvent(e);
}

// One iteration: the finger moves 6 px along the strip and the frame is run and drawn.
void BM_LevelMapDrag(benchmark::State& state) {
  LevelMap& map = LevelMap::Get();
  if (!map.ready()) {
    state.SkipWithError("the level map did not open (is wordtrail-content built?)");
    return;
  }
  auto& driver = map.driver();
  GameObject* strip = driver.FindByName("scrollRect");
  const Vec2 start = engine::testing::HeadlessDriver::ScreenPointOf(strip);
  Pointer(SDL_MOUSEBUTTONDOWN, start);
  // The press gets a frame of its own, so it is handled before the first move arrives.
  driver.Step();
  float offset = 0, step = 6;
  // Past the drag threshold, so every frame moves the strip.
  for (int i = 0; i < 10; ++i) {
    // Ten moves of 6 px put the finger 60 px from the start before timing begins.
    offset += step;
    Pointer(SDL_MOUSEMOTION, start + Vec2{offset, 0});
    driver.Step();
  }
  int drawnFrames = 0;
  double redrawn = 0;
  engine::Renderer* renderer = engine::RenderSystem::renderer();
  for (auto _ : state) {
    // Turns the finger round at the ends. It climbs from 60 to 306, turns, and runs down to -306.
    // The first step back lands on 300 or -300, which is not past the limit, so the direction does
    // not flip twice.
    if (offset > 300 || offset < -300) step = -step;
    offset += step;
    Pointer(SDL_MOUSEMOTION, start + Vec2{offset, 0});
    driver.Step();
    ++drawnFrames;
    redrawn += renderer->frameStats().redrawnPixels;
  }
  // The mean share of the screen redrawn per timed frame, in per cent. The ten moves before the
  // loop are not in either sum.
  state.counters["redrawn%"] = 100 * redrawn / drawnFrames / (engine::Screen::width * engine::Screen::height);
  // Lets go where the finger last was and gives the strip time to settle, so that a later call of
  // this function starts with no button held.
  Pointer(SDL_MOUSEBUTTONUP, start + Vec2{offset, 0});
  driver.Step();
  driver.Advance(2);
  // Read after the release and the settling, so it describes the map at rest and not a frame of
  // the drag.
  state.counters["draws"] = engine::RenderSystem::renderer()->frameStats().draws;
  // A screenshot is saved just when this variable is set, to the path it holds, and outside the
  // timed loop.
  if (const char* shot = std::getenv("LEVEL_MAP_SHOT")) driver.SaveScreenshot(shot);
  state.counters["frames"] = drawnFrames;
}
BENCHMARK(BM_LevelMapDrag)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
