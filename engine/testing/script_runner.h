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
//   screenshot docs/screenshots/login.png
//   check-layout                  no overlapping or clipped text (engine/testing/layout_check.h)
//
// Before each command the runner lets anything created by the last frame (a scene just
// loaded, a panel just opened) run its Start, as a person only acts on a started screen.
// The game runs on a fixed step as fast as the machine allows; while a frame hook is
// busy (a web request in flight) the game clock holds still; every wait gives up after
// 60 real seconds. The first failing command stops the script with its line number,
// what was expected and what was found.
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
};

struct ScriptResult {
  bool ok = true;
  int line = 0;           // of the failing command
  std::string message;    // full failure text, "" when ok
  int commands = 0;       // commands run
};

// Runs `script` with `driver`. `sourceName` prefixes messages ("login.txt:7: ...").
ScriptResult RunScript(HeadlessDriver& driver, std::string_view script, std::string_view sourceName);

// Attaches a driver to the running engine (no reset), runs the file and prints the
// outcome. Returns 0 when every command passed, 1 otherwise (also for a missing file).
int RunScriptFile(const std::string& path, const ScriptOptions& options = {});

}  // namespace engine::testing
