/*
 * Runs short scripts against scenes driven by a HeadlessDriver and checks the ScriptResult: ok,
 * failing line, command count and message. The fixture loads LoginScene and steps once, so a
 * script starts on a built screen. The whole text is parsed before its first command runs, and
 * leading settings are stored before the start callback is called. A command that fails while
 * running reports what it expected and what it found. The last test goes through RunScriptFile,
 * which reads a file and returns an exit code.
 */
#include "engine/testing/script_runner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/scene_manager.h"
#include "engine/storage/key_value_store.h"
#include "engine/testing/headless_driver.h"
#include "tests/engine/testing/test_scene.h"

namespace engine::test {
namespace {

using engine::testing::HeadlessDriver;
using engine::testing::RunScript;
using engine::testing::ScriptResult;

class ScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestScenes();
    SceneManager::LoadScene("LoginScene");
    driver.Step();
  }
  // The script is passed as text; "walk.txt" is the name that messages put before the line number,
  // as in "walk.txt:3: ".
  ScriptResult Run(const std::string& script) { return RunScript(driver, script, "walk.txt"); }
  HeadlessDriver driver;
};

TEST_F(ScriptTest, AWalkThroughTwoScenesPasses) {
  // The greeting must be absent right after wait-scene and show up within 3 s, so the script
  // proves that it arrives later than the scene.
  ScriptResult r = Run(R"(# log in and wait for the greeting
expect-scene LoginScene
expect-text "手机号"
expect-visible Canvas/LoginPanel/nextButton
expect-hidden blocker
type phoneNumInputObject "13800000000"
expect-text "13800000000"
tap BookButton#2       # the second of two same-named buttons
tap "下一步"
wait-scene HomeScene 2
expect-no-text "欢迎"
wait-text "欢迎" 3
key Esc
wait 0.5
)");
  EXPECT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.commands, 13);
}

// Managers fill their texts in Start; a script's first line, and the line after a scene
// change, must see the started screen, not the one frame before it.
class Titler : public Component {
 public:
  // Start writes through this pointer without a null check, so the scene builder must set it
  // before the first Start.
  Label* label = nullptr;
  void Start() override { label->text = "已开始"; }
};

TEST_F(ScriptTest, CommandsSeeScenesAfterTheirStart) {
  SceneRegistry::Register("StartedScene", [] {
    GameObject* canvas = MakeCanvas();
    auto* label = Box("titleText", canvas, {0, 0}, {600, 100})->AddComponent<Label>();
    canvas->AddComponent<Titler>()->label = label;
    auto* back = Box("backButton", canvas, {0, -300}, {400, 120})->AddComponent<ClickButton>();
    back->text = "返回";
    // Reloading builds a new label, empty until its own Start, so the last expect-text cannot pass
    // on text left from the first build.
    back->onClick = [] { SceneManager::ReloadActiveScene(); };
  });
  SceneManager::LoadScene("StartedScene");
  driver.Step();  // as the app does: the scene is built, its Start is still due
  ScriptResult r = Run(R"(expect-text "已开始"
tap backButton
expect-text "已开始"
)");
  EXPECT_TRUE(r.ok) << r.message;
}

TEST_F(ScriptTest, FailuresNameTheLineWhatWasExpectedAndWhatWasFound) {
  struct Case {
    const char* script;
    int line;
    const char* expected;
    const char* found;
  } cases[] = {
      {"expect-scene LoginScene\n\nexpect-text \"欢迎\"\n", 3, "a visible text containing \"欢迎\"",
       "visible texts \"手机号登录\", \"下一步\", \"书1\", \"书2\""},
      {"tap missingButton", 1, "an active object named missingButton", "none; visible texts \"手机号登录\""},
      {"wait-scene HomeScene 0.5", 1, "active scene HomeScene within 0.5 s", "active scene LoginScene"},
      {"expect-hidden nextButton", 1, "nextButton hidden or absent", "it is visible"},
      {"tap \"书\"#3", 1, "an object showing \"书\" (match #3)", "none"},
      {"key F13", 1, "a key name", "\"F13\""},
  };
  // SetUp ran once, so the cases share one LoginScene; a case that left it would change what the
  // next one finds.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    ScriptResult r = Run(c.script);
    ASSERT_FALSE(r.ok);
    EXPECT_EQ(r.line, c.line);
    EXPECT_NE(r.message.find("walk.txt:" + std::to_string(c.line) + ": "), std::string::npos) << r.message;
    EXPECT_NE(r.message.find(std::string("expected: ") + c.expected), std::string::npos) << r.message;
    EXPECT_NE(r.message.find(std::string("found: ") + c.found), std::string::npos) << r.message;
  }
}

TEST_F(ScriptTest, BadLinesAreReportedBeforeAnythingRuns) {
  // The first line is valid and would leave LoginScene, so parsing line by line while running
  // would already have tapped before reaching the typo.
  ScriptResult r = Run("tap nextButton\nwiat 1\n");
  ASSERT_FALSE(r.ok);
  EXPECT_EQ(r.line, 2);
  EXPECT_EQ(r.commands, 0);
  EXPECT_NE(r.message.find("unknown command \"wiat\""), std::string::npos) << r.message;
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "LoginScene");  // the tap never ran
  r = Run("type phoneNumInputObject");
  EXPECT_NE(r.message.find("usage: type TARGET \"text\""), std::string::npos) << r.message;
  r = Run("expect-text \"open");
  EXPECT_NE(r.message.find("unterminated"), std::string::npos) << r.message;
}

// Waits for something to appear or go away; each fails with what it saw at its timeout.
TEST_F(ScriptTest, WaitsForVisibleHiddenAndGoneText) {
  SceneRegistry::Register("FlickerScene", [] {
    GameObject* canvas = MakeCanvas();
    auto* label = Box("greeting", canvas, {0, 0}, {600, 100})->AddComponent<Label>();
    label->text = "请稍候";
    GameObject* panel = Box("panel", canvas, {0, -300}, {600, 100});
    panel->AddComponent<Label>()->text = "面板";
    panel->SetActive(false);
    // Timeline from Start: the panel appears at about 1 s; at about 2 s the text changes and the
    // panel hides, both in the same resume of the coroutine.
    struct Flicker : Component {
      Label* label = nullptr;
      GameObject* panel = nullptr;
      void Start() override { StartCoroutine(Run()); }
      Routine Run() {
        co_await WaitForSeconds(1);
        panel->SetActive(true);
        co_await WaitForSeconds(1);
        label->text = "好了";
        panel->SetActive(false);
      }
    };
    auto* flicker = canvas->AddComponent<Flicker>();
    flicker->label = label;
    flicker->panel = panel;
  });
  SceneManager::LoadScene("FlickerScene");
  driver.Step();
  // The first wait ends near 1 s, which leaves about 1 s of the next wait's 1.5 s until the text
  // changes. The panel hides in that same step, so 0.1 s is enough for wait-hidden.
  ScriptResult r = Run(R"(expect-hidden panel
wait-visible panel 1.5
wait-no-text "请稍候" 1.5
wait-hidden panel 0.1
expect-text "好了"
)");
  EXPECT_TRUE(r.ok) << r.message;

  struct Case {
    const char* script;
    const char* expected;
    const char* found;
  } cases[] = {
      {"wait-visible panel 0.5", "an active object named panel, visible within 0.5 s", "none; visible texts \"请稍候\""},
      {"wait-hidden greeting 0.5", "greeting hidden or absent within 0.5 s", "it is visible"},
      {"wait-no-text \"请稍候\" 0.5", "no visible text containing \"请稍候\" within 0.5 s", "visible texts \"请稍候\""},
      {"wait-visible panel soon", "a number", "\"soon\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    // A fresh scene restarts the timeline for each case, so a 0.5 s timeout ends before the first
    // change at 1 s.
    SceneManager::LoadScene("FlickerScene");
    driver.Step();
    ScriptResult failed = Run(c.script);
    ASSERT_FALSE(failed.ok);
    EXPECT_NE(failed.message.find(std::string("expected: ") + c.expected), std::string::npos) << failed.message;
    EXPECT_NE(failed.message.find(std::string("found: ") + c.found), std::string::npos) << failed.message;
  }
}

// Leading set-setting lines reach the store before the app starts, typed by their
// value; one after another command is refused before anything runs.
TEST_F(ScriptTest, LeadingSettingsAreStoredBeforeTheAppStarts) {
  const std::string file = ::testing::TempDir() + "wordtrail_script_settings.db";
  std::remove(file.c_str());
  auto store = KeyValueStore::Open(file);
  // A raw pointer is handed over while the local store keeps ownership, so the default has to be
  // cleared before store.reset().
  KeyValueStore::SetDefault(store.get());
  // -1 is neither the stored 1 nor the fallback 0, so a callback that did not run can be told from
  // one that ran too early.
  int seenAtStart = -1;
  ScriptResult r = RunScript(driver, R"(set-setting IsAutoPlay 1
set-setting Volume 0.5
set-setting NickName "小明 同学"
set-setting Code "7"
expect-scene LoginScene
)",
                             "walk.txt", [&] { seenAtStart = store->GetInt("IsAutoPlay", 0); });
  EXPECT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.commands, 5);
  EXPECT_EQ(seenAtStart, 1) << "stored before the app started";
  EXPECT_FLOAT_EQ(store->GetFloat("Volume"), 0.5f);
  EXPECT_EQ(store->GetString("NickName"), "小明 同学");
  EXPECT_EQ(store->GetString("Code"), "7") << "a quoted value stays text";

  bool started = false;
  r = RunScript(driver, "expect-scene LoginScene\nset-setting IsAutoPlay 0\n", "walk.txt", [&] { started = true; });
  ASSERT_FALSE(r.ok);
  EXPECT_EQ(r.line, 2);
  EXPECT_FALSE(started);
  EXPECT_NE(r.message.find("set-setting must come before every other command"), std::string::npos) << r.message;
  // Still 1 from the first run: the refused script did not write its 0.
  EXPECT_EQ(store->GetInt("IsAutoPlay", 0), 1);

  KeyValueStore::SetDefault(nullptr);
  r = Run("set-setting IsAutoPlay 1\n");
  ASSERT_FALSE(r.ok);
  EXPECT_NE(r.message.find("found: no store is open"), std::string::npos) << r.message;
  store.reset();
  std::remove(file.c_str());
}

TEST_F(ScriptTest, ScriptFileExitCodeAndMessages) {
  std::string path = ::testing::TempDir() + "wordtrail_script_test.txt";
  {
    // The inner block closes the stream, so the text is on disk before RunScriptFile opens the
    // path.
    std::ofstream f(path);
    f << "tap nextButton\nwait-scene HomeScene 1\nexpect-text \"再见\"\n";
  }
  std::ostringstream err, out;
  engine::testing::ScriptOptions options;
  options.err = &err;
  options.out = &out;
  EXPECT_EQ(engine::testing::RunScriptFile(path, options), 1);
  EXPECT_NE(err.str().find(path + ":3: expect-text \"再见\""), std::string::npos) << err.str();
  EXPECT_EQ(out.str(), "");
  // A file that cannot be found gives the same exit code as a failed command.
  EXPECT_EQ(engine::testing::RunScriptFile(path + ".missing", options), 1);
  std::remove(path.c_str());
}

}  // namespace
}  // namespace engine::test
