// The start-up screen against the content service: the bar's two phases, routing by
// sign-in and textbook, the retry dialog after a network failure, the consent dialog
// on the channels that need it and the forced update.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/platform.h"
#include "engine/platform/recording_web_view.h"
#include "engine/testing/headless_driver.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "scenes/web_view/web_view_scene.h"
#include "service/calls/change_book_service.h"
#include "service/calls/get_word_book_list_service.h"
#include "service/calls/login_service.h"
#include "service/net/url_config.h"
#include "shell/config/project_config.h"
#include "shell/dialogs/show_dialog_manager.h"
#include "shell/overlay/toast_manager.h"
#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"
#include "shell/scene/scene_data.h"
#include "shell/startup/scene_routes.h"
#include "shell/startup/splash_manager.h"
#include "shell/startup/splash_progress.h"
#include "shell/startup/splash_scene.h"
#include "tests/client/client_test_support.h"
#include "tests/client/screenshot_folder.h"
#include "tests/start_and_login/front_test_support.h"
#include "tests/support/closed_port.h"
#include "tests/support/sign_in.h"

namespace {

namespace SceneManager = engine::SceneManager;
using Config::ChannelType;
using ScenesScripts::Public::ShowDialogManager;
using ScenesScripts::Public::ToastManager;
using ScenesScripts::SplashScene::Manager::SplashManager;
using ToolsProject::SceneData;
using ToolsPrefs::PrefsKey;
using ToolsPrefs::PrefsUtils;

// Runs the start-up screen on a controlled game clock, so that the bar's timing, the dialogs and
// the scene it leads to can be checked exactly. SplashSceneTestBase holds the set-up and helpers
// for two suites, each with its own service process: one with default arguments and one that
// announces a mandatory update. Start() must come first, as it resets the shared state and
// registers the scenes; OpenSplash() then begins a run. Several tests open the screen more than
// once, and the stored token, the consent and the service's user data carry over between those
// runs.
void BuildEmptyScene() { engine::GameObject::CreateUI("Canvas"); }

// Has no behaviour of its own; the service calls just need a component to be made on.
struct Host : engine::Component {};

class SplashSceneTestBase : public ::testing::Test {
 protected:
  // The skip returns from this function only, which is enough because the SetUp methods do nothing
  // after calling it.
  void Start(const front_test::ContentService& service) {
    if (service.url().empty()) GTEST_SKIP() << "wordtrail-content is not built in this tree";
    SceneData::Reset();
    Config::UrlConfig::BaseUrl = service.url();
    // This channel asks for consent, but on Android alone. The platform is left unset here, so the
    // dialog stays away until a test selects Android.
    Config::ProjectConfig::CurrentChannel = ChannelType::Vivo;
    engine::Platform::SetAppVersion("0.1.0");
    // Counts the request and lets the test process go on. The handler holds this fixture's
    // address, so TearDown must reset the platform while the fixture still exists.
    engine::Platform::SetQuitHandler([this] { ++quits; });
    engine::Platform::SetOpenURLHandler([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    ScenesScripts::SplashScene::RegisterSplashScene();
    ScenesScripts::WebViewScene::RegisterWebViewScene();
    for (const char* scene : {"LoginScene", "ChoiceBookScene", "MainChoiceLevelScene", "SettingScene"})
      engine::SceneRegistry::Register(scene, BuildEmptyScene);
    // A fixed seed makes random draws such as the bar's pause point the same in every run, so a
    // comparison of two pause points cannot fail by chance.
    engine::Random::Seed(7);
  }
  void TearDown() override {
    engine::Platform::ResetForTests();
    engine::WebView::SetFactory({});
    // The channel is a global outside the platform state, so the reset above does not cover it.
    Config::ProjectConfig::CurrentChannel = ChannelType::Vivo;
    SceneData::Reset();
  }

  void OpenSplash() {
    SceneManager::LoadScene("SplashScene");
    driver.Step();
    driver.Step();
    ASSERT_NE(SplashManager::Instance, nullptr);
  }
  bool InScene(const std::string& name) const { return SceneManager::GetActiveSceneName() == name; }
  // A full bar takes between 3 and 3.36 seconds for the pause points allowed, so the default of 15
  // leaves ample room for the service to answer.
  bool UntilScene(const std::string& name, double seconds = 15) {
    return driver.RunUntil([&] { return InScene(name); }, seconds);
  }
  // Takes a plain name or a path with the parent in front, which tells the consent dialog's own
  // panel from others called "dialog". A missing object counts as not shown.
  bool Shown(const char* name) const {
    engine::GameObject* obj = driver.Find(name);
    return obj && engine::testing::HeadlessDriver::IsVisible(obj);
  }
  std::string Percent() const { return SplashManager::Instance->loadingResourceText->text(); }
  float Bar() const { return SplashManager::Instance->progressSlider->value(); }
  bool ToastShown() const { return Shown("toastPanel"); }
  void Screenshot(const char* file) {
    EXPECT_TRUE(driver.SaveScreenshot((client_test::ScreenshotFolder() / file).string())) << file;
  }

  // A signed-in user through the service, with the token stored as the login does.
  void SignIn(const std::string& phone) {
    // Leaves whatever scene was open for an empty one, where the host object can live. Call
    // OpenSplash() again afterwards to get back to the start-up screen.
    engine::SceneRegistry::Register("SignInHost", BuildEmptyScene);
    SceneManager::LoadScene("SignInHost");
    driver.Step();
    host = engine::GameObject::Create("Host")->AddComponent<Host>();
    const std::string token = test_support::SignIn(driver, host, phone);
    ASSERT_FALSE(token.empty());
    PrefsUtils::SetPreference<std::string>(PrefsKey::TokenKey, token);
  }
  // Needs SignIn() first, with no scene loaded in between: host is null before it and belongs to
  // the scene it opened. The choice is kept by the service, so later starts with this user find a
  // textbook.
  void ChooseFirstBook() {
    std::string bookId;
    // Takes the very first book of the list and relies on the sample content having at least one
    // section, edition and book.
    ScenesScripts::PublicServer::GetWordBookListService::GetWordBookListData(host, [&](auto reply) {
      bookId = reply->data->sections.front()->editions.front()->books.front()->bookId;
    });
    // The reply comes in while the driver runs frames, so the id has to be waited for before it
    // can be sent back.
    ASSERT_TRUE(driver.RunUntil([&] { return !bookId.empty(); }, 10));
    bool changed = false;
    ScenesScripts::PublicServer::ChangeBookService::ChangeBookData(host, bookId, [&](auto) { changed = true; });
    ASSERT_TRUE(driver.RunUntil([&] { return changed; }, 10));
  }

  int quits = 0;
  std::vector<std::string> opened;
  Host* host = nullptr;
  // Destroyed after the driver, which is declared below it, so the folder is still there while the
  // engine shuts down.
  client_test::DataFolder data;
  engine::testing::HeadlessDriver driver;
};

class SplashSceneTest : public SplashSceneTestBase {
 protected:
  // The process is started once for the suite; tests that change a user on it therefore sign in
  // with a number of their own.
  static void SetUpTestSuite() { service = new front_test::ContentService(); }
  static void TearDownTestSuite() {
    delete service;
    service = nullptr;
  }
  void SetUp() override { Start(*service); }
  static front_test::ContentService* service;
};
front_test::ContentService* SplashSceneTest::service = nullptr;

TEST_F(SplashSceneTest, BarRunsToThePausePointAndOnToTheEndBeforeTheSceneChanges) {
  OpenSplash();
  EXPECT_EQ(SceneData::FromScene, "SplashScene");
  const float pause = SplashManager::Instance->pauseProgress;
  // The draw must lie in this range for the timing below to hold; a pause of 0.5, for example,
  // gives 1 second to the pause point and 2 more to the end.
  ASSERT_GE(pause, 0.2f);
  ASSERT_LE(pause, 0.6f);
  EXPECT_FALSE(Shown("handle2Image"));
  EXPECT_FALSE(Shown("handle3Image"));

  // The service answers while the game clock holds, so the data is in at once; the bar
  // still takes 4 x pause² to the pause point and 4 x (1 - pause) from there.
  const double phaseOne = 4.0 * pause * pause;
  const double total = phaseOne + 4.0 * (1 - pause);
  // The bar moves evenly within a phase, so half the time gives half the distance: with a pause of
  // 0.5 it stands at 0.25 after half a second.
  ASSERT_TRUE(driver.Advance(phaseOne / 2));
  EXPECT_NEAR(Bar(), pause / 2, 0.02f);
  EXPECT_EQ(Percent(), ScenesScripts::SplashScene::Utils::SplashProgress::PercentText(Bar()));
  EXPECT_TRUE(SplashManager::Instance->isDataLoaded);
  // The extra 0.1 seconds carries the bar just past the pause point, where the two further handle
  // images appear.
  ASSERT_TRUE(driver.Advance(phaseOne / 2 + 0.1));
  EXPECT_TRUE(Shown("handle2Image"));
  EXPECT_TRUE(Shown("handle3Image"));
  // Brings the clock to 0.2 seconds before the end. The second phase covers a quarter of the bar
  // each second, so it stands near 0.95.
  ASSERT_TRUE(driver.Advance(total - phaseOne - 0.3));
  EXPECT_TRUE(InScene("SplashScene")) << "the scene change waits for a full bar";
  EXPECT_LT(Bar(), 1.f);
  // Covers the 0.2 seconds left with 0.3 to spare, so a scene change that lagged behind the full
  // bar would be noticed.
  ASSERT_TRUE(UntilScene("LoginScene", 0.5));
}

TEST_F(SplashSceneTest, MissingOrExpiredSignInLandsOnLoginWithoutAToast) {
  // No token and one the service does not know must end alike: the user has done nothing wrong and
  // is simply asked to sign in.
  for (const char* token : {"", "an-expired-token"}) {
    PrefsUtils::SetPreference<std::string>(PrefsKey::TokenKey, token);
    OpenSplash();
    ASSERT_TRUE(UntilScene("LoginScene")) << token;
    EXPECT_FALSE(ToastShown()) << token << ": " << ToastManager::Instance->toastText->text();
  }
}

TEST_F(SplashSceneTest, SignedInUserGoesToTheTextbookChoiceThenToTheLevelMap) {
  SignIn("13500135000");
  // Starts as true so that the check after the run shows the routing turned it off.
  SceneData::IsShowBack = true;
  OpenSplash();
  ASSERT_TRUE(UntilScene("ChoiceBookScene"));
  EXPECT_FALSE(SceneData::IsShowBack) << "no way back from a first textbook choice";
  EXPECT_EQ(SceneData::FromScene, "SplashScene");

  // The run above left the scene that held the host, so a second sign-in of the same user makes a
  // new one for the textbook call.
  SignIn("13500135000");
  ChooseFirstBook();
  OpenSplash();
  ASSERT_TRUE(UntilScene("MainChoiceLevelScene"));
  EXPECT_FALSE(SceneData::IsReloadLevelData) << "a map made for the first time builds its own strip";
  EXPECT_FALSE(SceneData::LevelListResponseData->levels.empty());

  // A surviving map controller is told to rebuild.
  engine::DontDestroyOnLoad(engine::GameObject::Create(ScenesScripts::Public::SceneRoutes::kLevelControllerRootName));
  // The object made above has nothing but the controller's name, and that is enough to be taken
  // for a living map. It is kept across loads, so it is still there when the route is chosen.
  OpenSplash();
  ASSERT_TRUE(UntilScene("MainChoiceLevelScene"));
  EXPECT_TRUE(SceneData::IsReloadLevelData);
}

TEST_F(SplashSceneTest, NetworkFailureFreezesTheBarAndRetryStartsOverFromZero) {
  // Connecting is refused at once, so the dialog comes from a real network failure and not from a
  // long timeout.
  Config::UrlConfig::BaseUrl = test_support::ClosedPortUrl();
  OpenSplash();
  // On the first start the dialog manager may not exist yet, hence the null check; the later wait
  // can do without it.
  ASSERT_TRUE(driver.RunUntil([] { return ShowDialogManager::Instance && ShowDialogManager::Instance->IsShowing(); }, 10));
  EXPECT_EQ(ShowDialogManager::Instance->showText->text(), "网络加载失败,请重试！");
  EXPECT_EQ(ShowDialogManager::Instance->quitText->text(), "退出程序");
  EXPECT_EQ(ShowDialogManager::Instance->confirmText->text(), "重新加载");
  const std::string frozen = Percent();
  // Six seconds are more than a whole run of the bar, so a bar that still moved would have reached
  // the end by now.
  ASSERT_TRUE(driver.Advance(6));
  EXPECT_EQ(Percent(), frozen) << "the bar stands still behind the dialog";
  EXPECT_TRUE(InScene("SplashScene"));
  Screenshot("dialog_net_error.png");

  // The address has to be good again before the tap, since retrying fetches at once.
  Config::UrlConfig::BaseUrl = service->url();
  const float firstPause = SplashManager::Instance->pauseProgress;
  ASSERT_TRUE(driver.Tap(driver.Find("confirmButton")));
  // No frame runs between the tap and these checks: the tap itself must reset the bar, the text
  // and the pause point.
  EXPECT_EQ(Percent(), "0%");
  EXPECT_EQ(Bar(), 0.f);
  EXPECT_NE(SplashManager::Instance->pauseProgress, firstPause) << "a new pause point";
  EXPECT_FALSE(Shown("handle2Image"));
  ASSERT_TRUE(UntilScene("LoginScene"));

  // Quitting from the dialog quits the app.
  Config::UrlConfig::BaseUrl = test_support::ClosedPortUrl();
  OpenSplash();
  ASSERT_TRUE(driver.RunUntil([] { return ShowDialogManager::Instance->IsShowing(); }, 10));
  // The dialog's quit button ends at the recording handler, so the test can go on and count it.
  ASSERT_TRUE(driver.Tap(driver.Find("quitButton")));
  EXPECT_EQ(quits, 1);
}

TEST_F(SplashSceneTest, ConsentIsAskedOnAndroidOnItsChannelsUntilGiven) {
  engine::Platform::SetRuntimePlatform("Android");
  OpenSplash();
  ASSERT_TRUE(Shown("ShowReadPrivateAuthorityDialog/dialog"));
  // Eight seconds would be enough for the bar and the route, so staying here shows that the start
  // waits for consent.
  ASSERT_TRUE(driver.Advance(8));
  EXPECT_FALSE(SplashManager::Instance->isDataLoaded) << "nothing is fetched before consent";
  EXPECT_TRUE(InScene("SplashScene"));
  ASSERT_TRUE(driver.Tap(driver.Find("agreeButton")));
  EXPECT_FALSE(Shown("ShowReadPrivateAuthorityDialog/dialog"));
  EXPECT_TRUE(PrefsUtils::GetPreference<bool>(PrefsKey::IsAgreeSplashUserAgreementAndPrivacyPolicyKey, false));
  ASSERT_TRUE(UntilScene("LoginScene"));

  // The consent was stored by the tap above, and this second start has to find it.
  OpenSplash();
  EXPECT_FALSE(Shown("ShowReadPrivateAuthorityDialog/dialog")) << "asked once";
  ASSERT_TRUE(UntilScene("LoginScene"));
}

TEST_F(SplashSceneTest, ConsentIsNotAskedOnOtherChannelsOrOffAndroid) {
  struct Case {
    const char* platform;
    ChannelType channel;
  };
  // Two cases have the right platform with a channel that does not ask, the other two a channel
  // that asks on the wrong platform: both conditions must hold for the dialog to appear.
  for (const Case& c : {Case{"Android", ChannelType::Huawei}, Case{"Android", ChannelType::GooglePlay},
                        Case{"", ChannelType::Vivo}, Case{"IPhonePlayer", ChannelType::Xiaomi}}) {
    engine::Platform::SetRuntimePlatform(c.platform);
    Config::ProjectConfig::CurrentChannel = c.channel;
    OpenSplash();
    EXPECT_FALSE(Shown("ShowReadPrivateAuthorityDialog/dialog")) << c.platform;
    ASSERT_TRUE(UntilScene("LoginScene")) << c.platform;
  }
  // Asks the rule directly for the channels that need consent; the dialog itself is covered by the
  // test before.
  for (ChannelType channel : {ChannelType::YingYongBao, ChannelType::Xiaomi, ChannelType::Vivo}) {
    engine::Platform::SetRuntimePlatform("Android");
    Config::ProjectConfig::CurrentChannel = channel;
    EXPECT_TRUE(SplashManager::IsConsentNeeded()) << ToString(channel);
  }
}

TEST_F(SplashSceneTest, ConsentLinksOpenTheWebPageWhichReturnsToAFreshStart) {
  engine::RecordingWebView* page = nullptr;
  engine::WebView::SetFactory([&] {
    auto view = std::make_unique<engine::RecordingWebView>();
    page = view.get();
    return view;
  });
  engine::Platform::SetRuntimePlatform("Android");
  OpenSplash();
  ASSERT_TRUE(driver.Tap(driver.Find("privacyPolicyButton")));
  ASSERT_TRUE(UntilScene("WebViewScene"));
  driver.Step();
  EXPECT_EQ(SceneData::JumpUrlTitle, "隐私政策");
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->loadedUrls.size(), 1u);
  ASSERT_TRUE(driver.Tap(driver.Find("quitButton")));
  // The close button leads back to the scene that opened the page. Reading the policy is not
  // agreeing to it, so the new start asks again.
  ASSERT_TRUE(UntilScene("SplashScene"));
  driver.Step();
  EXPECT_TRUE(Shown("ShowReadPrivateAuthorityDialog/dialog")) << "asked again";

  ASSERT_TRUE(driver.Tap(driver.Find("userAgreementButton")));
  ASSERT_TRUE(UntilScene("WebViewScene"));
  EXPECT_EQ(SceneData::JumpUrlTitle, "用户协议");

  // Cancel quits.
  ASSERT_TRUE(driver.Tap(driver.Find("quitButton")));
  ASSERT_TRUE(UntilScene("SplashScene"));
  driver.Step();
  ASSERT_TRUE(driver.Tap(driver.Find("cancelButton")));
  EXPECT_EQ(quits, 1);
}

// The service announces 9.0.0 while Start() sets the app to 0.1.0, so each start meets a mandatory
// update. The update address is only handed to the recording handler and never fetched.
class ForcedUpdateTest : public SplashSceneTestBase {
 protected:
  static void SetUpTestSuite() {
    service = new front_test::ContentService(
        {"--latest-version", "9.0.0", "--update-must", "--update-url", "http://127.0.0.1:9/download/wordtrail.apk"});
  }
  static void TearDownTestSuite() {
    delete service;
    service = nullptr;
  }
  void SetUp() override { Start(*service); }
  static front_test::ContentService* service;
};
front_test::ContentService* ForcedUpdateTest::service = nullptr;

TEST_F(ForcedUpdateTest, EitherButtonOfTheForcedUpdateEntersTheApp) {
  for (const char* button : {"quitButton", "confirmButton"}) {
    // The list lasts for the whole test, so each round must begin with an empty one for its count
    // to hold.
    opened.clear();
    OpenSplash();
    ASSERT_TRUE(driver.RunUntil([] { return ShowDialogManager::Instance->IsShowing(); }, 10)) << button;
    EXPECT_EQ(ShowDialogManager::Instance->showText->text(), "检测到有最新版本，您需要进行更新！");
    // Longer than a full run of the bar, so only the open dialog can be holding back the data.
    ASSERT_TRUE(driver.Advance(6));
    EXPECT_FALSE(SplashManager::Instance->isDataLoaded) << "the data waits for the answer";
    if (std::string(button) == "quitButton") Screenshot("dialog_update_app_must.png");
    // In this dialog the quit button does not end the app: it declines the download and start-up
    // goes on.
    ASSERT_TRUE(driver.Tap(driver.Find(button)));
    ASSERT_TRUE(UntilScene("LoginScene")) << button;
    if (std::string(button) == "confirmButton") {
      // Confirming does both: it hands the download address to the browser and still enters the
      // app.
      ASSERT_EQ(opened.size(), 1u);
      EXPECT_EQ(opened.front(), "http://127.0.0.1:9/download/wordtrail.apk");
    } else {
      EXPECT_TRUE(opened.empty());
    }
  }
}

}  // namespace
