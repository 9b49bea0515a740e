// The in-app web page: its frame on the screen, the page script, messages and where
// the close button leads.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/platform.h"
#include "engine/platform/recording_web_view.h"
#include "engine/testing/headless_driver.h"
#include "engine/ui/text.h"
#include "scenes/web_view/web_view_manager.h"
#include "scenes/web_view/web_view_scene.h"
#include "shell/scene/scene_data.h"
#include "tests/client/client_test_support.h"

namespace {

namespace SceneManager = engine::SceneManager;
using ScenesScripts::WebViewScene::Manager::WebViewManager;
using ToolsProject::SceneData;

// Checks the in-app web page with no service and no real browser, through a view that records what
// it is told. Open() sets the address, the title and the opening scene in SceneData before it
// loads the page, as the scene takes them from there. The tests then compare the recorded frame,
// scripts and calls, play the page's part by finishing loads and sending messages, and follow the
// close button to the scene it leads to.
void BuildEmptyScene() { engine::GameObject::CreateUI("Canvas"); }

// The expected frames are worked out for this screen size, so the two must change together.
engine::testing::DriverOptions ReferenceScreen() {
  engine::testing::DriverOptions options;
  options.width = 1624;
  options.height = 750;
  return options;
}

class WebViewSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneData::Reset();
    ScenesScripts::WebViewScene::RegisterWebViewScene();
    for (const char* scene : {"LoginScene", "SettingScene", "SplashScene"})
      engine::SceneRegistry::Register(scene, BuildEmptyScene);
    // Runs each time the scene makes a view. The scene owns it and page borrows the latest one, so
    // page must not be used after the scene has closed.
    engine::WebView::SetFactory([this] {
      auto view = std::make_unique<engine::RecordingWebView>();
      page = view.get();
      return view;
    });
  }
  void TearDown() override {
    engine::WebView::SetFactory({});
    SceneData::Reset();
  }

  void Open(const std::string& fromScene) {
    SceneData::JumpUrl = "http://127.0.0.1:9/pages/about.html";
    SceneData::JumpUrlTitle = "关于我们";
    SceneData::FromScene = fromScene;
    SceneManager::LoadScene("WebViewScene");
    driver.Step();
    driver.Step();
    ASSERT_NE(page, nullptr);
  }
  // Gives up after two seconds and then returns "WebViewScene", so a button that does nothing
  // shows up as a wrong name in the caller's comparison.
  std::string CloseLeadsTo() {
    driver.Tap(driver.Find("quitButton"));
    driver.RunUntil([] { return SceneManager::GetActiveSceneName() != "WebViewScene"; }, 2);
    return SceneManager::GetActiveSceneName();
  }

  engine::RecordingWebView* page = nullptr;
  engine::testing::HeadlessDriver driver{ReferenceScreen()};
};

TEST_F(WebViewSceneTest, KeepsThePageOutOfTheSafeAreaInsets) {
  // In the order left, top, right, bottom, and set before opening because the page is framed then.
  // The result is a page at (124, 124), 1390 wide and 605 high.
  engine::Platform::SetSafeAreaInsets({44, 10, 30, 21});
  Open("SettingScene");
  EXPECT_EQ(page->frame, (engine::RecordingWebView::Frame{80 + 44, 114 + 10, 1624 - 160 - 44 - 30, 750 - 114 - 10 - 21}));
  // TearDown leaves the platform alone, so the insets have to be cleared here or they would shift
  // the frame in the next test.
  engine::Platform::SetSafeAreaInsets({});
}

TEST_F(WebViewSceneTest, FramesThePageBelowTheTitleBarAndLoadsTheAddress) {
  Open("SettingScene");
  // Margins of 80 on both sides and 114 for the title bar leave 1464 by 636.
  EXPECT_EQ(page->frame, (engine::RecordingWebView::Frame{80, 114, 1624 - 160, 750 - 114}));
  ASSERT_EQ(page->loadedUrls.size(), 1u);
  EXPECT_EQ(page->loadedUrls.front(), "http://127.0.0.1:9/pages/about.html");
  ASSERT_EQ(page->showCalls.size(), 1u);
  EXPECT_TRUE(page->showCalls.front().show);
  EXPECT_EQ(page->showCalls.front().edge, engine::WebViewTransitionEdge::None);
  EXPECT_FLOAT_EQ(page->showCalls.front().duration, 0.4f);
  EXPECT_EQ(driver.Find("titleText")->GetComponent<engine::Text>()->text(), "关于我们");
  EXPECT_EQ(SceneData::FromScene, "WebViewScene");
  // The scene puts its own name in FromScene, so it has to keep the opener separately for the
  // close button.
  EXPECT_EQ(WebViewManager::Instance->tempFromScene, "SettingScene");
}

TEST_F(WebViewSceneTest, FinishedPagesGetTheViewportScriptAndMessagesAreLogged) {
  client_test::LogCapture log;
  Open("LoginScene");
  // Plays a load that ended with status 200, which is what makes the scene send its script.
  page->FinishPage(200);
  ASSERT_EQ(page->scripts.size(), 1u);
  EXPECT_NE(page->scripts.front().find("width=device-width, initial-scale=1.0, user-scalable=no"), std::string::npos);
  EXPECT_NE(page->scripts.front().find("viewport"), std::string::npos);
  EXPECT_NE(page->scripts.front().find("overflowX = 'hidden'"), std::string::npos);
  EXPECT_TRUE(page->CompleteScript());
  EXPECT_TRUE(log.Contains("pages/about.html")) << "the adjusted page is logged";

  page->ReceiveMessage("wordtrail://closePage?from=about");
  // What is logged is the part between the scheme and the query.
  EXPECT_TRUE(log.Contains("Message received: closePage"));
}

TEST_F(WebViewSceneTest, CloseReturnsToTheOpenerOrElseToSettings) {
  // An empty or blank opener and the web page itself are no place to return to, so these three
  // fall back to the settings.
  for (const auto& [from, back] : std::vector<std::pair<std::string, std::string>>{
           {"LoginScene", "LoginScene"}, {"SplashScene", "SplashScene"}, {"SettingScene", "SettingScene"},
           {"", "SettingScene"}, {" ", "SettingScene"}, {"WebViewScene", "SettingScene"}}) {
    Open(from);
    EXPECT_EQ(CloseLeadsTo(), back) << "'" << from << "'";
  }
}

}  // namespace
