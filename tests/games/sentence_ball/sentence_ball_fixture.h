#pragma once
// The sentence ball scene opened on its own, headless, with its media served by a
// loopback server (so no test reaches a real address) and sound effects off unless a
// test turns them on. After every frame each ball on the table is checked against the
// frame: a ball outside it is counted and kept for the failure message.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/frame_hooks.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/resources/resources.h"
#include "engine/testing/headless_driver.h"
#include "engine/ui/text.h"
#include "games/sentence_ball/all_word_balls_controller.h"
#include "games/sentence_ball/right_error_controller.h"
#include "games/sentence_ball/sentence_ball_blood_controller.h"
#include "games/sentence_ball/sentence_ball_game_over_dialog_controller.h"
#include "games/sentence_ball/sentence_ball_scene.h"
#include "games/sentence_ball/sentence_item_all_controller.h"
#include "games/sentence_ball/sentence_item_script.h"
#include "games/sentence_ball/word_ball_game_manager.h"
#include "games/sentence_ball/word_ball_script.h"
#include "service/media/address_utils.h"
#include "shell/overlay/toast_manager.h"
#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"
#include "shell/scene/scene_data.h"
#include "tests/client/client_test_support.h"

namespace sentence_ball_test {

using ItemScripts::SentenceBall::WordBallScript;
using ScenesScripts::SentenceBallScene::Controllers::AllWordBallsController;
using ScenesScripts::SentenceBallScene::Controllers::RightErrorController;
using ScenesScripts::SentenceBallScene::Controllers::SentenceBallBloodController;
using ScenesScripts::SentenceBallScene::Controllers::SentenceBallGameOverDialogController;
using ScenesScripts::SentenceBallScene::Controllers::SentenceItemAllController;
using ScenesScripts::SentenceBallScene::Manager::WordBallGameManager;
using ToolsPrefs::PrefsKey;
using ToolsPrefs::PrefsUtils;
using ToolsProject::SceneData;

class SentenceBallTest : public ::testing::Test {
 protected:
  explicit SentenceBallTest(engine::testing::DriverOptions options = {.fixedDt = 1.f / 30})
      : driver(options) {}

  void SetUp() override {
    SceneData::Reset();
    engine::Random::Seed(20270105);
    savedAddressPre = Tools::AddressUtils::AddressPre;
    Tools::AddressUtils::AddressPre = server.Url("/data/");
    savedRoot = engine::Resources::Root();
    PrefsUtils::SetPreference(PrefsKey::SoundEffectKey, false);
    ScenesScripts::SentenceBallScene::RegisterSentenceBallScene();
    engine::SceneRegistry::Register("SelectGameScene", [] { engine::GameObject::CreateUI("Canvas"); });
  }
  void TearDown() override {
    if (hook >= 0) engine::FrameHooks::Remove(hook);
    engine::Resources::SetRoot(savedRoot);
    Tools::AddressUtils::AddressPre = savedAddressPre;
    SceneData::Reset();
  }

  // Resources from a folder whose word list is `wordList` (none when empty), with the
  // tree's pictures.
  void UseWordList(const std::string& wordList) {
    const auto root = data.path() / "resources";
    const auto unit = root / "Data" / SceneData::bookFolderName / SceneData::unitFolderName;
    std::filesystem::create_directories(unit);
    std::filesystem::create_directory_symlink(std::filesystem::path(savedRoot) / "Images", root / "Images");
    if (!wordList.empty()) std::ofstream(unit / "word_list.json") << wordList;
    engine::Resources::SetRoot(root.string());
  }
  static std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(WORDTRAIL_SOURCE_DIR) + "/tests/fixtures/sentence_ball/" + name);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  void Open() {
    engine::SceneManager::LoadScene("SentenceBallScene");
    driver.Step();
    driver.Step();
    engine::FrameHook check;
    check.afterUpdate = [this] { CheckBallsInFrame(); };
    hook = engine::FrameHooks::Add(std::move(check));
  }

  void CheckBallsInFrame() {
    AllWordBallsController* table = AllWordBallsController::Instance;
    if (!table) return;
    const engine::Rect frame = table->FrameBounds();
    constexpr float kTolerance = 0.02f;
    for (WordBallScript* ball : table->ActiveBalls()) {
      const engine::Vec2 p = ball->transform()->position().xy();
      const float r = ball->radius();
      ++ballFramesChecked;
      if (p.x - r < frame.xMin() - kTolerance || p.x + r > frame.xMax() + kTolerance ||
          p.y - r < frame.yMin() - kTolerance || p.y + r > frame.yMax() + kTolerance) {
        if (outside.size() < 5)
          outside.push_back(ball->word + " at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")");
        ++outsideCount;
      }
    }
  }

  static WordBallGameManager& Game() { return *WordBallGameManager::Instance; }
  static std::vector<WordBallScript*> Balls() { return AllWordBallsController::Instance->ActiveBalls(); }
  static bool DialogShowing() {
    return SentenceBallGameOverDialogController::Instance && SentenceBallGameOverDialogController::Instance->IsShowing();
  }
  static std::string DialogText() { return SentenceBallGameOverDialogController::Instance->gameOverText->text(); }
  static bool BannerShowing() {
    return RightErrorController::Instance && RightErrorController::Instance->gameObject()->activeInHierarchy();
  }
  static std::string CardMeaning() {
    auto* card = SentenceItemAllController::Instance->sentenceItemScript.get();
    return card && card->meaningText ? card->meaningText->text() : std::string();
  }
  static int Lives() { return SentenceBallBloodController::Instance->GetBloodNum(); }

  // Until balls may be tapped for a word on show (or the game has ended).
  bool WaitForWord(double limit = 10) {
    return driver.RunUntil([] { return Game().CanClickBall() || DialogShowing(); }, limit) &&
           Game().CanClickBall();
  }
  // An unselected ball on the table, the last one that `fits` (in spawn order).
  static WordBallScript* LastFreeBall(const std::function<bool(const WordBallScript&)>& fits) {
    WordBallScript* found = nullptr;
    for (WordBallScript* ball : Balls())
      if (!ball->isSelected && fits(*ball)) found = ball;
    return found;
  }
  static WordBallScript* FirstFreeBall(const std::function<bool(const WordBallScript&)>& fits) {
    for (WordBallScript* ball : Balls())
      if (!ball->isSelected && fits(*ball)) return ball;
    return nullptr;
  }
  // Taps through the pointer path (a press on the ball's centre on screen).
  bool TapBall(WordBallScript* ball) { return ball && driver.Tap(ball->gameObject()); }

  // Fills the open blanks of the word on show with the right pieces; returns the balls used.
  std::vector<WordBallScript*> SpellRight() {
    std::vector<WordBallScript*> used;
    const auto row = Game().currentWordLetterDataList;
    for (const auto& blank : row) {
      if (blank->isFill) continue;
      WordBallScript* ball = FirstFreeBall([&](const WordBallScript& b) { return b.word == blank->rightLetter; });
      EXPECT_TRUE(TapBall(ball)) << "no free ball for " << blank->rightLetter;
      if (!ball) return used;
      used.push_back(ball);
    }
    return used;
  }
  // Fills the row with a wrong piece first, then anything.
  void SpellWrong() {
    const auto row = Game().currentWordLetterDataList;
    bool first = true;
    for (const auto& blank : row) {
      if (blank->isFill) continue;
      const std::string right = blank->rightLetter;
      WordBallScript* ball = first ? FirstFreeBall([&](const WordBallScript& b) { return b.word != right; })
                                   : FirstFreeBall([](const WordBallScript&) { return true; });
      ASSERT_TRUE(TapBall(ball));
      first = false;
    }
  }

  client_test::DataFolder data;
  engine::testing::HeadlessDriver driver;
  client_test::LoopbackServer server;
  std::string savedAddressPre;
  std::string savedRoot;
  int hook = -1;
  long ballFramesChecked = 0;
  long outsideCount = 0;
  std::vector<std::string> outside;
};

}  // namespace sentence_ball_test
