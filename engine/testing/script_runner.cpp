/*
 * Runs a parsed script against the headless driver and turns the first failure into a message with
 * the line, what was expected and what was found. Run parses everything first, stores the leading
 * settings, starts the app, then executes the remaining commands in order with a short settling
 * after each. The helpers share one convention: they return true to go on, or record the failure
 * through Fail and return false, which the callers pass straight up. Fail takes its line from the
 * current command, so that must be set before any helper is called.
 */
#include "engine/testing/script_runner.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/input/key_code.h"
#include "engine/storage/key_value_store.h"
#include "engine/testing/headless_driver.h"
#include "engine/testing/script_parser.h"
#include "engine/testing/layout_check.h"

namespace engine::testing {
namespace {

bool ParseNumber(const std::string& s, double& out) {
  // Needed because strtod stops at once on an empty string, where the end check below would pass
  // and yield 0.
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  // The whole word must be a number: "1.5" passes, "1.5s" leaves the 's' over and fails.
  return end && *end == '\0';
}

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

// Meant for one Run: the result builds up in the object and is not reset. The source name is only
// a view, so its text must outlive the runner.
class Runner {
 public:
  Runner(HeadlessDriver& d, std::string_view source) : d_(d), source_(source) {}

  ScriptResult Run(std::string_view script, const std::function<void()>& startApp) {
    ParsedScript parsed = ParseScript(script);
    // A script that cannot be read ends here, before any setting is stored or the app is started.
    if (!parsed.ok) {
      result_.ok = false;
      result_.line = parsed.errorLine;
      result_.message = std::string(source_) + ":" + std::to_string(parsed.errorLine) + ": " + parsed.errorText +
                        "\n  " + parsed.error;
      return result_;
    }
    const std::vector<ScriptCommand>& commands = parsed.commands;
    // The leading settings are stored before the app starts, so it reads them.
    std::size_t next = 0;
    for (; next < commands.size() && commands[next].name == kSetSetting; ++next) {
      cmd_ = &commands[next];
      // Counted before running, so the total includes a command that fails.
      ++result_.commands;
      if (!SetSetting(commands[next])) return result_;
    }
    if (startApp) startApp();
    // The app's first scene gets its starts before the first command looks at it.
    Settle();
    for (; next < commands.size(); ++next) {
      const ScriptCommand& c = commands[next];
      cmd_ = &c;
      ++result_.commands;
      if (!Execute(c)) return result_;
      Settle();
    }
    return result_;
  }

 private:
  // A person acts on a screen that has started: what the last frame created (a scene
  // just loaded, a panel just opened) gets its Start before the next command looks.
  void Settle() {
    // Several rounds, because a Start may itself create objects or load a scene; the cap keeps a
    // screen that does so endlessly from holding up the script.
    for (int frame = 0; frame < 4; ++frame) {
      if (!detail::World::Get().HasPendingStarts() && !SceneManager::IsLoadPending()) return;
      d_.Step();
    }
  }

  bool Fail(const std::string& expected, const std::string& found) {
    result_.ok = false;
    result_.line = cmd_->line;
    result_.message = std::string(source_) + ":" + std::to_string(cmd_->line) + ": " + cmd_->source +
                      "\n  expected: " + expected + "\n  found: " + found;
    return false;
  }

  std::string VisibleTextsText() const {
    auto texts = d_.VisibleTexts();
    if (texts.empty()) return "no visible text";
    std::string s = "visible texts ";
    for (size_t i = 0; i < texts.size(); ++i) {
      if (i) s += ", ";
      s += Quote(texts[i]);
    }
    return s;
  }

  // Matches a part of a single text, case included: "start" is found in "Press start" but not in
  // "Start", nor across two separate texts.
  bool HasText(const std::string& needle) const {
    for (const auto& t : d_.VisibleTexts())
      if (t.find(needle) != std::string::npos) return true;
    return false;
  }

  // Quotes decide the kind of lookup: a quoted argument is sought by the text shown, a bare one by
  // name or path.
  GameObject* Resolve(const ScriptArg& a) const {
    return a.quoted ? d_.FindByText(a.text, a.index) : d_.Find(a.text, a.index);
  }

  std::string Describe(const ScriptArg& a) const {
    std::string what = a.quoted ? "an object showing " + Quote(a.text)
                       : a.text.find('/') != std::string::npos ? "an active object at path " + a.text
                                                               : "an active object named " + a.text;
    if (a.index > 1) what += " (match #" + std::to_string(a.index) + ")";
    return what;
  }

  bool Number(const ScriptArg& a, double& v) {
    if (ParseNumber(a.text, v)) return true;
    return Fail("a number", Quote(a.text));
  }

  // Kept apart from an ordinary timeout, as here real time ran out while the game clock may not
  // have reached the script's limit.
  bool GaveUp(const std::string& expected) {
    return Fail(expected, "gave up after " + std::to_string(static_cast<int>(d_.options().realTimeLimitSeconds)) +
                              " real seconds with the game clock held (a transfer still in flight)");
  }

  // On failure obj is null and the message is already recorded, listing the visible texts to show
  // which screen the script was on.
  bool Target(const ScriptArg& a, GameObject*& obj) {
    obj = Resolve(a);
    if (obj) return true;
    return Fail(Describe(a), "none; " + VisibleTextsText());
  }

  // An unquoted whole number is stored as an int, another number as a float, anything
  // else (and every quoted value) as text.
  bool SetSetting(const ScriptCommand& c) {
    KeyValueStore* store = KeyValueStore::Default();
    if (!store) return Fail("a settings store to write " + c.args[0].text + " to", "no store is open");
    const ScriptArg& value = c.args[1];
    double number = 0;
    const bool numeric = !value.quoted && ParseNumber(value.text, number);
    // The spelling decides, not the value: 1 is stored as an int, 1.0 and 1e3 as floats, and "1"
    // in quotes as text.
    if (numeric && value.text.find_first_of(".eE") == std::string::npos)
      store->SetInt(c.args[0].text, static_cast<int>(number));
    else if (numeric)
      store->SetFloat(c.args[0].text, static_cast<float>(number));
    else
      store->SetString(c.args[0].text, value.text);
    store->Save();
    return true;
  }

  // Shared by waits that differ only in their condition. The found callback runs only after a
  // timeout, so it describes the screen as it is at the end of the wait.
  bool WaitFor(const ScriptArg& timeout, const std::string& expected, const std::function<bool()>& done,
               const std::function<std::string()>& found) {
    double t = 0;
    if (!Number(timeout, t)) return false;
    if (d_.RunUntil(done, t)) return true;
    // Must come before the timeout message, which would otherwise blame the script's own limit.
    if (d_.gaveUp()) return GaveUp(expected);
    return Fail(expected + " within " + timeout.text + " s", found());
  }

  // The parser has checked the argument count of each command, so the indexes into a below exist.
  bool Execute(const ScriptCommand& c) {
    const auto& a = c.args;
    if (c.name == "wait") {
      double s = 0;
      if (!Number(a[0], s)) return false;
      if (!d_.Advance(s)) return GaveUp(a[0].text + " s of game time");
      return true;
    }
    if (c.name == "tap") {
      GameObject* obj = nullptr;
      if (!Target(a[0], obj)) return false;
      d_.Tap(obj);
      return true;
    }
    if (c.name == "type") {
      GameObject* obj = nullptr;
      if (!Target(a[0], obj)) return false;
      if (!d_.TypeText(obj, a[1].text))
        return Fail("a text field on " + a[0].text + " that takes focus when tapped",
                    "no field there, or the tap went to something covering it");
      return true;
    }
    if (c.name == "key") {
      KeyCode k = KeyCodeFromName(a[0].text);
      if (k == KeyCode::None)
        return Fail("a key name (Enter, Esc, Backspace, Up, Down, Left, Right, W, A, S, D, Space, Tab)",
                    Quote(a[0].text));
      d_.PressKey(k);
      return true;
    }
    if (c.name == "drag") {
      GameObject* obj = nullptr;
      double dx = 0, dy = 0;
      // The numbers are read first; a bad one fails before the target is looked up or anything is
      // dragged.
      if (!Number(a[1], dx) || !Number(a[2], dy) || !Target(a[0], obj)) return false;
      d_.Drag(obj, {static_cast<float>(dx), static_cast<float>(dy)});
      return true;
    }
    if (c.name == "check-layout") {
      // Uses the default options, so overlaps and overruns of up to 2 pixels pass.
      const auto problems = CheckLayout();
      if (problems.empty()) return true;
      return Fail("no overlapping or clipped text", engine::testing::Describe(problems));
    }
    if (c.name == "expect-scene") {
      // The expect commands test the screen once, as it is now; the wait commands give it time to
      // get there.
      std::string active = SceneManager::GetActiveSceneName();
      if (active == a[0].text) return true;
      return Fail("active scene " + a[0].text, "active scene " + (active.empty() ? "(none)" : active));
    }
    if (c.name == "expect-text") {
      if (HasText(a[0].text)) return true;
      return Fail("a visible text containing " + Quote(a[0].text), VisibleTextsText());
    }
    if (c.name == "expect-no-text") {
      if (!HasText(a[0].text)) return true;
      return Fail("no visible text containing " + Quote(a[0].text), VisibleTextsText());
    }
    if (c.name == "expect-visible") {
      GameObject* obj = Resolve(a[0]);
      if (obj && HeadlessDriver::IsVisible(obj)) return true;
      // Separates an object that was found but cannot be seen from one that was not found at all.
      return Fail(Describe(a[0]) + ", visible", obj ? "it is there but not visible" : "none; " + VisibleTextsText());
    }
    if (c.name == "expect-hidden") {
      GameObject* obj = Resolve(a[0]);
      // An absent target counts as hidden, so a name that matches nothing passes too.
      if (!obj || !HeadlessDriver::IsVisible(obj)) return true;
      return Fail(a[0].text + " hidden or absent", "it is visible");
    }
    if (c.name == "wait-scene") {
      double t = 0;
      if (!Number(a[1], t)) return false;
      const std::string& want = a[0].text;
      // The lambda borrows the wanted name from the command, which stays alive for the whole wait.
      if (d_.RunUntil([&] { return SceneManager::GetActiveSceneName() == want; }, t)) return true;
      if (d_.gaveUp()) return GaveUp("active scene " + want);
      std::string active = SceneManager::GetActiveSceneName();
      return Fail("active scene " + want + " within " + a[1].text + " s",
                  "active scene " + (active.empty() ? "(none)" : active));
    }
    if (c.name == "wait-text") {
      double t = 0;
      if (!Number(a[1], t)) return false;
      if (d_.RunUntil([&] { return HasText(a[0].text); }, t)) return true;
      if (d_.gaveUp()) return GaveUp("a visible text containing " + Quote(a[0].text));
      return Fail("a visible text containing " + Quote(a[0].text) + " within " + a[1].text + " s",
                  VisibleTextsText());
    }
    if (c.name == "wait-visible") {
      return WaitFor(
          a[1], Describe(a[0]) + ", visible",
          [&] {
            // Looked up again at every check, since the object may be created, replaced or
            // destroyed during the wait; a pointer kept from before could dangle.
            GameObject* obj = Resolve(a[0]);
            return obj && HeadlessDriver::IsVisible(obj);
          },
          [&] { return Resolve(a[0]) ? "it is there but not visible" : "none; " + VisibleTextsText(); });
    }
    if (c.name == "wait-hidden") {
      return WaitFor(
          a[1], a[0].text + " hidden or absent",
          [&] {
            GameObject* obj = Resolve(a[0]);
            return !obj || !HeadlessDriver::IsVisible(obj);
          },
          [] { return std::string("it is visible"); });
    }
    if (c.name == "wait-no-text") {
      return WaitFor(
          a[1], "no visible text containing " + Quote(a[0].text), [&] { return !HasText(a[0].text); },
          [&] { return VisibleTextsText(); });
    }
    if (c.name == kSetSetting) return SetSetting(c);
    if (c.name == "screenshot") {
      if (d_.SaveScreenshot(a[0].text)) return true;
      return Fail("a screenshot saved to " + a[0].text, "the renderer could not save it");
    }
    return Fail("a known command", Quote(c.name));
  }

  HeadlessDriver& d_;
  std::string_view source_;
  // Points into the command list local to Run, so it is valid only while Run is working.
  const ScriptCommand* cmd_ = nullptr;
  ScriptResult result_;
};

}  // namespace

ScriptResult RunScript(HeadlessDriver& driver, std::string_view script, std::string_view sourceName,
                       const std::function<void()>& startApp) {
  return Runner(driver, sourceName).Run(script, startApp);
}

int RunScriptFile(const std::string& path, const ScriptOptions& options) {
  std::ostream& err = options.err ? *options.err : std::cerr;
  std::ostream& out = options.out ? *options.out : std::cout;
  // Binary mode hands the bytes on unchanged; the parser treats carriage returns as blanks.
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    err << path << ": cannot open the script\n";
    return 1;
  }
  std::stringstream buffer;
  buffer << file.rdbuf();
  DriverOptions d;
  // A zero or negative step would keep game time from advancing, so it falls back to 1/60 s.
  d.fixedDt = options.fixedDt > 0 ? options.fixedDt : 1.f / 60;
  // The driver joins an engine that is already running, and a reset would go against that.
  d.resetEngine = false;
  d.installRenderer = options.installRenderer;
  d.realTimeLimitSeconds = options.realTimeLimitSeconds;
  // Created before the script runs, so the driver is in place when startApp is called.
  HeadlessDriver driver(d);
  ScriptResult r = RunScript(driver, buffer.str(), path, options.startApp);
  if (!r.ok) {
    err << r.message << "\n";
    return 1;
  }
  out << path << ": passed (" << r.commands << " commands)\n";
  return 0;
}

}  // namespace engine::testing
