#pragma once
// Automation scripts: a person's walk through the app, one command per line.
//
//   # comments start with '#'
//   wait 1.5                      game seconds
//   tap nextButton                TARGET: path "Canvas/Panel/Button", object name,
//   tap "开始"                            or "visible text"; NAME#2 / "text"#2 = 2nd match
//   type phoneNumInputObject "13800000000"   replaces the field's text
//   key Enter                     Enter Esc Backspace Up Down Left Right W A S D Space Tab
//   drag scrollView 0 -300        pixels, x right, y up
//   expect-scene LoginScene       expect-text "..."     expect-no-text "..."
//   expect-visible TARGET         expect-hidden TARGET
//   wait-scene MainScene 10       wait-text "欢迎" 5     (timeouts in game seconds)
//   wait-visible TARGET 5         wait-hidden TARGET 5   wait-no-text "..." 5
//   screenshot docs/screenshots/login.png
//   check-layout                  no overlapping or clipped text (engine/testing/layout_check.h)
//   set-setting IsAutoPlay 1      a stored setting: whole number -> int, other number ->
//                                 float, else (or "quoted") text; only at the top
//
// The leading set-setting lines are written to KeyValueStore::Default() before the app
// starts (the startApp hook), since the app reads its settings once when it starts; a
// set-setting after any other command is refused before anything runs.
//
// Before each command the runner lets anything created by the last frame (a scene just
// loaded, a panel just opened) run its Start, as a person only acts on a started screen.
// The game runs on a fixed step as fast as the machine allows; while a frame hook is
// busy (a web request in flight) the game clock holds still; every wait gives up after
// 60 real seconds. The first failing command stops the script with its line number,
// what was expected and what was found.
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace engine::testing {

class HeadlessDriver;

struct ScriptOptions {
  float fixedDt = 1.f / 60;
  double realTimeLimitSeconds = 60;
  bool installRenderer = false;  // the app has usually installed its own
  std::ostream* err = nullptr;   // failures (default std::cerr)
  std::ostream* out = nullptr;   // the closing "passed" line (default std::cout)
  // Runs after the script's leading set-setting lines, before its first other command
  // (the app loads its first scene here).
  std::function<void()> startApp;
};

struct ScriptResult {
  bool ok = true;
  int line = 0;           // of the failing command
  std::string message;    // full failure text, "" when ok
  int commands = 0;       // commands run
};

// Runs `script` with `driver`. `sourceName` prefixes messages ("login.txt:7: ...").
// `startApp` as in ScriptOptions.
ScriptResult RunScript(HeadlessDriver& driver, std::string_view script, std::string_view sourceName,
                       const std::function<void()>& startApp = {});

// Attaches a driver to the running engine (no reset), runs the file and prints the
// outcome. Returns 0 when every command passed, 1 otherwise (also for a missing file).
int RunScriptFile(const std::string& path, const ScriptOptions& options = {});

}  // namespace engine::testing
