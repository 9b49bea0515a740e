#include "app/monkey_mode.h"

#include <cstdlib>
#include <iostream>
#include <random>

#include "engine/core/scene_manager.h"
#include "engine/platform/platform.h"
#include "engine/testing/headless_driver.h"
#include "engine/testing/monkey.h"
#include "engine/ui/toggle.h"
#include "shell/overlay/loading_manager.h"
#include "shell/scene/scene_name.h"

namespace wordtrail {
namespace {

using engine::testing::HeadlessDriver;

constexpr const char* kDemoPhone = "13800138000";

// The code the demo content service answers every sign-in with (scripts/run and the
// tests start it with WORDTRAIL_SMS_CODE, 246810 by default).
std::string DemoCode() {
  const char* code = std::getenv("WORDTRAIL_SMS_CODE");
  return code && *code ? code : "246810";
}

bool Shown(HeadlessDriver& d, const char* name) {
  engine::GameObject* o = d.FindByName(name);
  return o && HeadlessDriver::IsVisible(o);
}

// One step of the sign-in form, most of the time; the rest of the events on the form
// are the monkey's own (garbage in the fields, the agreement links).
class SignInMove {
 public:
  explicit SignInMove(unsigned seed) : rng_(seed ^ 0x5bd1e995u) {}

  bool operator()(HeadlessDriver& d) {
    if (engine::SceneManager::GetActiveSceneName() != ToolsProject::ToString(ToolsProject::SceneName::LoginScene))
      return false;
    if (std::uniform_int_distribution<int>(0, 99)(rng_) < 35) return false;
    // Both steps refuse to go on while the agreement box is unticked.
    engine::GameObject* agreement = d.FindByName("agreementToggle");
    auto* toggle = agreement ? agreement->GetComponentInChildren<engine::Toggle>() : nullptr;
    if (toggle && !toggle->isOn() && HeadlessDriver::IsVisible(agreement)) return d.Tap(agreement);
    if (Shown(d, "vertificationCodeInputObject")) {
      if (Shown(d, "resendButton")) return d.Tap(d.FindByName("resendButton"));
      if (!d.TypeText(d.FindByName("vertificationCodeInputObject"), DemoCode())) return false;
      if (Shown(d, "confirmButton")) d.Tap(d.FindByName("confirmButton"));
      return true;
    }
    if (!Shown(d, "phoneNumInputObject")) return false;
    // A new number each time: the form only sends a code for a number it has not just
    // sent one to, and a code the monkey's guesses used up never comes back otherwise.
    std::string phone = "138";
    for (int i = 0; i < 8; ++i) phone += static_cast<char>('0' + std::uniform_int_distribution<int>(0, 9)(rng_));
    if (!d.TypeText(d.FindByName("phoneNumInputObject"), phone)) return false;
    if (Shown(d, "nextButton")) d.Tap(d.FindByName("nextButton"));
    return true;
  }

 private:
  std::mt19937 rng_;
};

bool WaitingOverlayShown() {
  auto* loading = ScenesScripts::Public::LoadingManager::Instance;
  return loading && loading->loadingPanel && loading->loadingPanel->activeInHierarchy();
}

}  // namespace

int RunMonkeyMode(const MonkeyModeOptions& options) {
  engine::testing::DriverOptions driverOptions;
  driverOptions.fixedDt = options.fixedDt;
  driverOptions.resetEngine = false;
  driverOptions.installRenderer = false;
  HeadlessDriver driver(driverOptions);

  engine::testing::MonkeyOptions monkey;
  monkey.events = options.events;
  monkey.seed = options.seed;
  monkey.texts = {kDemoPhone, DemoCode(), "13900000000", "123456", "小明", "apple"};
  monkey.waitingOverlayShown = WaitingOverlayShown;
  // A quit button ends a real app, which the child then starts again: the monkey does
  // the same at the first scene instead of ending the run.
  int restarts = 0;
  bool quitAsked = false;
  engine::Platform::SetQuitHandler([&] { quitAsked = true; });
  // Thousands of taps must not start thousands of browsers.
  engine::Platform::SetOpenURLHandler([](const std::string&) { return true; });
  monkey.appMove = [&, signIn = SignInMove(options.seed)](HeadlessDriver& d) mutable {
    if (!quitAsked) return signIn(d);
    quitAsked = false;
    ++restarts;
    engine::SceneManager::LoadScene(options.firstScene);
    d.Step();
    return true;
  };

  const engine::testing::MonkeyResult result = engine::testing::RunMonkey(driver, monkey);
  engine::Platform::SetQuitHandler(nullptr);
  engine::Platform::SetOpenURLHandler(nullptr);
  std::string scenes;
  for (const auto& [scene, events] : result.scenes)
    scenes += (scenes.empty() ? "" : ", ") + scene + " " + std::to_string(events);
  const std::string summary = std::to_string(result.events) + " events, " + std::to_string(result.scenes.size()) +
                              " scenes visited (" + scenes + "), " + std::to_string(restarts) +
                              " restarts, seed " + std::to_string(options.seed);
  if (!result.ok) {
    std::cerr << "monkey: FAILED: " << result.failure << "\n";
    std::cout << "monkey: failed after " << summary << std::endl;
    return 1;
  }
  std::cout << "monkey: passed: " << summary << std::endl;
  return 0;
}

}  // namespace wordtrail
