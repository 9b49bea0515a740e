// The game frame's start rule and result report against the content service: the time
// scale is running again, a level without words never starts, and a result the service
// did not acknowledge is offered again, with the same gems and key, until it is counted
// once.
#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "shell/dialogs/show_dialog_manager.h"
#include "shell/game_frame/game_flow_utils.h"
#include "shell/game_frame/game_frame.h"
#include "tests/client/screenshot_folder.h"
#include "tests/support/level_service_fixture.h"

namespace {

using ScenesScripts::Public::GameFlowUtils;
using ScenesScripts::Public::GameResult;
using ScenesScripts::Public::ShowDialogManager;
using ToolsProject::GameCodeEnum;
using ToolsProject::SceneData;

// A minimal game that stands in for a real quiz, so the frame's shared start and report rules can
// be tested without any questions. Loading FrameScene creates it, and its Start records what
// BeginGame answered. The tests then call ReportGems on the instance directly, make the service
// fail, and follow the resend dialog to its end. The counters in FrameGame are static and outlive
// a scene, so SetUp resets them.
struct FrameGame : engine::Component {
  static inline FrameGame* Instance = nullptr;
  static inline int starts = 0;
  static inline bool begun = false;
  void Awake() override { Instance = this; }
  void OnDestroy() override {
    // Clears the pointer only if it is still this object's, so a newer instance that has already
    // registered itself during a reload is kept.
    if (Instance == this) Instance = nullptr;
  }
  void Start() override {
    ++starts;
    begun = GameFlowUtils::BeginGame();
  }
};

void BuildFrameScene() {
  ScenesScripts::Public::BuildGameFrame({.title = "frame"});
  ScenesScripts::Public::AddSharedGameDialogs({.title = "frame", .pages = {ScenesScripts::Public::TextPage("rules")}});
  // Created last, so the frame and the shared dialogs are in place before the game's Start runs.
  engine::GameObject::Create("FrameGame")->AddComponent<FrameGame>();
}

class GameFlowTest : public test_support::LevelServiceTest {
 protected:
  void SetUp() override {
    LevelServiceTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    engine::SceneRegistry::Register("FrameScene", BuildFrameScene);
    FrameGame::starts = 0;
    FrameGame::begun = false;
    ChooseGame(GameCodeEnum::pxfb);
  }
  // The time scale is global and one test sets it to 0; without this reset, a test that failed
  // early would leave the following ones with time standing still.
  void TearDown() override {
    engine::Time::timeScale = 1;
    LevelServiceTest::TearDown();
  }
  // The dialog is shared, so being open is not enough: the confirm text tells the resend offer
  // from other uses. The null check covers scenes that have no such dialog, because callers poll
  // this while scenes may change.
  static bool ResendShowing() {
    auto* dialog = ShowDialogManager::Instance;
    return dialog && dialog->IsShowing() && dialog->confirmText->text() == "重新上报";
  }
  bool TapText(const std::string& text) {
    const bool tapped = driver.Tap(driver.FindByText(text));
    driver.Step();
    return tapped;
  }
  // -1 marks a game the service has no record of, which keeps it apart from a real total of 0.
  int ServiceGems() {
    auto game = ServiceGame(GameCodeEnum::pxfb);
    return game ? game->totalGems : -1;
  }
  int ServicePlays() {
    auto game = ServiceGame(GameCodeEnum::pxfb);
    return game ? game->totalPlayCount : -1;
  }
};

TEST_F(GameFlowTest, BeginGameRunsTimeAgainAndRefusesALevelWithoutWords) {
  engine::Time::timeScale = 0;  // left while paused
  LoadScene("FrameScene");
  EXPECT_EQ(FrameGame::starts, 1);
  EXPECT_TRUE(FrameGame::begun);
  EXPECT_EQ(engine::Time::timeScale, 1);
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "FrameScene");

  SceneData::LevelData->elements.clear();
  LoadScene("FrameScene");
  // begun was left true by the first load, so false here proves that Start ran again and was
  // refused.
  EXPECT_FALSE(FrameGame::begun);
  EXPECT_EQ(LastToast(), "本关还没有单词");
  ASSERT_TRUE(Until([] { return engine::SceneManager::GetActiveSceneName() == "SelectGameScene"; }));

  SceneData::LevelData = nullptr;
  EXPECT_FALSE(GameFlowUtils::BeginGame()) << "no level data at all";
  // The argument is the game's own word count, which is enough to start even while LevelData is
  // null.
  EXPECT_TRUE(GameFlowUtils::BeginGame(3)) << "a game that brings its own words";
}

// Cases of a commit that is not acknowledged: refused outright, or carried out with
// only its reply lost. Either way the resend carries the same result and the service
// ends with exactly one commit of those gems.
TEST_F(GameFlowTest, UnacknowledgedResultIsResentUntilCountedOnce) {
  struct Case {
    const char* fault;
    int gems;
  } cases[] = {
      {R"({"path":"/app/level/commit","httpStatus":502})", 13},
      {R"({"path":"/app/level/commit","dropReply":true})", 17},
  };
  // The service keeps its totals between the cases, so the expected sum grows with them: 13 after
  // the first, 13 + 17 = 30 after the second.
  int totalGems = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    LoadScene("FrameScene");
    ASSERT_TRUE(FrameGame::Instance);
    const int gainBefore = SceneData::CurrentLevelModel->gainGems;
    const int playsBefore = ServicePlays();
    ASSERT_TRUE(service.Fault(c.fault));
    int accepted = 0;
    // Returns the result straight away, before the service has replied; the callback runs only
    // once the commit is acknowledged, which is why accepted is still 0 when the resend offer
    // appears.
    const GameResult result = GameFlowUtils::ReportGems(FrameGame::Instance, ToolAnalytics::PageNameEnum::WordSpellScene,
                                                        c.gems, true, true, [&] { ++accepted; });
    EXPECT_EQ(result.gems, c.gems);
    EXPECT_EQ(result.status, 1);
    // The key is 32 lowercase hex digits. It must stay the same on a resend, since it lets the
    // service recognise a result it has already counted.
    EXPECT_EQ(result.idempotencyKey.size(), 32u);
    EXPECT_EQ(result.idempotencyKey.find_first_not_of("0123456789abcdef"), std::string::npos);

    ASSERT_TRUE(Until([] { return ResendShowing(); })) << LastToast();
    EXPECT_EQ(LastToast().rfind("上报关卡失败！错误原因:", 0), 0u) << LastToast();
    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(SceneData::CurrentLevelModel->gainGems, gainBefore) << "nothing changes locally yet";

    ASSERT_TRUE(TapText("重新上报"));
    ASSERT_TRUE(Until([&] { return accepted > 0; })) << LastToast();
    // Leaves time for a second callback or another resend offer, either of which would break the
    // checks that follow.
    driver.Advance(1);
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(ResendShowing());
    totalGems += c.gems;
    EXPECT_EQ(SceneData::CurrentLevelModel->gainGems, gainBefore + c.gems);
    // With the dropped reply, the service had already counted the play before the resend, so a
    // rise of just one shows that the repeated commit was not counted again.
    EXPECT_EQ(ServicePlays(), playsBefore + 1) << "counted once";
    EXPECT_EQ(ServiceGems(), totalGems) << "with the gems first drawn";
  }
}

TEST_F(GameFlowTest, LeavingTheResendDialogGoesToTheGameMenu) {
  LoadScene("FrameScene");
  // A count of 2 refuses both the first send and the resend, so the offer has to come back a
  // second time.
  ASSERT_TRUE(service.Fault(R"({"path":"/app/level/commit","httpStatus":502,"count":2})"));
  GameFlowUtils::ReportGems(FrameGame::Instance, ToolAnalytics::PageNameEnum::WordSpellScene, 11, true, true, {});
  ASSERT_TRUE(Until([] { return ResendShowing(); })) << LastToast();
  ASSERT_TRUE(TapText("重新上报"));
  ASSERT_TRUE(Until([] { return ResendShowing(); })) << "refused again: offered again";
  driver.Advance(1);
  EXPECT_TRUE(driver.SaveScreenshot((client_test::ScreenshotFolder() / "resend_result_dialog.png").string()));
  ASSERT_TRUE(TapText("离开"));
  ASSERT_TRUE(Until([] { return engine::SceneManager::GetActiveSceneName() == "SelectGameScene"; }));
  // Leaving gives the result up: neither refused attempt reached the play count. The 0 also shows
  // that the service knows this game, as an unknown one would give -1.
  EXPECT_EQ(ServicePlays(), 0);
}

}  // namespace
