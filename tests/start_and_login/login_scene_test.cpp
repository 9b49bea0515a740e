// The phone sign-in screen against the content service: number and code checks, the
// resend countdown, sign-in and its routes, and the agreement links.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/platform.h"
#include "engine/platform/recording_web_view.h"
#include "engine/testing/headless_driver.h"
#include "engine/ui/text.h"
#include "scenes/web_view/web_view_scene.h"
#include "service/net/url_config.h"
#include "shell/login/login_manager.h"
#include "shell/login/login_scene.h"
#include "shell/overlay/toast_manager.h"
#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"
#include "shell/scene/scene_data.h"
#include "tests/client/client_test_support.h"
#include "tests/start_and_login/front_test_support.h"

namespace {

namespace SceneManager = engine::SceneManager;
using ScenesScripts::LoginScene::Manager::LoginManager;
using ScenesScripts::Public::ToastManager;
using ToolsProject::SceneData;

constexpr const char* kZeroWidthSpace = "\xe2\x80\x8b";

// Gives a target scene just a canvas: the tests check which scene became active and do not run the
// real one behind it.
void BuildEmptyScene() { engine::GameObject::CreateUI("Canvas"); }

class LoginSceneTest : public ::testing::Test {
 protected:
  // The interval of 0 lets one number ask for a second code at once. The countdown test needs
  // this, since its sixty seconds pass on the game clock and hardly at all on the service's.
  static void SetUpTestSuite() { service = new front_test::ContentService({"--sms-interval", "0"}); }
  static void TearDownTestSuite() {
    delete service;
    service = nullptr;
  }

  void SetUp() override {
    // The skip ends SetUp here, and gtest then leaves out the test body but still runs TearDown,
    // which therefore must not rely on the screen having been opened.
    if (service->url().empty()) GTEST_SKIP() << "wordtrail-content is not built in this tree";
    SceneData::Reset();
    Config::UrlConfig::BaseUrl = service->url();
    ScenesScripts::LoginScene::RegisterLoginScene();
    ScenesScripts::WebViewScene::RegisterWebViewScene();
    for (const char* scene : {"ChoiceBookScene", "MainChoiceLevelScene", "SettingScene"})
      engine::SceneRegistry::Register(scene, BuildEmptyScene);
    // A fatal failure inside this call also keeps the test body from running, so the bodies can
    // use LoginManager::Instance without a null check.
    OpenLogin();
  }
  void TearDown() override {
    engine::Platform::ResetForTests();
    // The factory and the open-URL handler are global, and the agreement test gives them lambdas
    // that refer to its local variables. Both must go before the next test starts.
    engine::WebView::SetFactory({});
    SceneData::Reset();
  }

  void OpenLogin() {
    SceneManager::LoadScene("LoginScene");
    driver.Step();
    driver.Step();
    ASSERT_NE(LoginManager::Instance, nullptr);
  }

  // Returns false when the time is up, without failing the test by itself, so callers wrap it in
  // ASSERT_TRUE.
  bool Until(const std::function<bool()>& done, double seconds = 10) { return driver.RunUntil(done, seconds); }
  std::string Toast() const { return ToastManager::Instance->toastText->text(); }
  void ClearToast() { ToastManager::Instance->toastText->SetText("-"); }
  // False for an object that does not exist as well as for a hidden one, so a misspelt name would
  // pass an EXPECT_FALSE.
  bool Shown(const char* name) const {
    engine::GameObject* obj = driver.Find(name);
    return obj && engine::testing::HeadlessDriver::IsVisible(obj);
  }
  // A missing object or text component yields a marker with the name in it, so a failed comparison
  // says what was not found and nothing dereferences null.
  std::string TextOf(const char* name) const {
    engine::GameObject* obj = driver.Find(name);
    auto* text = obj ? obj->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<missing " + std::string(name) + ">";
  }

  void Agree() { ASSERT_TRUE(driver.Tap(driver.Find("agreementToggle"))); }
  void TypePhone(const std::string& number) { ASSERT_TRUE(driver.TypeText(driver.Find("phoneText"), number)); }
  // The toast is cleared before the tap and one frame runs after it. A refusal made on the client
  // can be checked right away, while an answer from the service still has to be waited for.
  void TapNext() {
    ClearToast();
    ASSERT_TRUE(driver.Tap(driver.Find("nextButton")));
    driver.Step();
  }
  // Next with a number, until the service has answered the code request.
  void RequestCode(const std::string& number) {
    TypePhone(number);
    TapNext();
    // A refusal by the client ends this wait too, and the comparison below then shows its text, so
    // a wrong number does not look like a silent service.
    ASSERT_TRUE(Until([&] { return Toast() != "-"; })) << "no answer to the code request";
    ASSERT_EQ(Toast(), "验证码已发送");
  }
  // Clears the toast only after typing, so whatever it shows afterwards stems from the tap.
  void Confirm(const std::string& code) {
    ASSERT_TRUE(driver.TypeText(driver.Find("vertificationCodeText"), code));
    ClearToast();
    ASSERT_TRUE(driver.Tap(driver.Find("confirmButton")));
    driver.Step();
  }

  static front_test::ContentService* service;
  // Declared before the driver and so destroyed after it: the data folder outlives the engine that
  // the driver runs.
  client_test::DataFolder data;
  engine::testing::HeadlessDriver driver;
};

front_test::ContentService* LoginSceneTest::service = nullptr;

TEST_F(LoginSceneTest, StartsInThePhoneStepAndRefusesBadInputWithItsToasts) {
  EXPECT_EQ(SceneData::FromScene, "LoginScene");
  EXPECT_TRUE(Shown("phoneNumInputObject"));
  EXPECT_TRUE(Shown("nextButton"));
  EXPECT_FALSE(Shown("vertificationCodeInputObject"));
  EXPECT_FALSE(Shown("confirmButton"));
  EXPECT_FALSE(Shown("returnButton"));

  // A valid number, so the missing agreement is the one thing left to refuse.
  TypePhone(front_test::kPhone);
  TapNext();
  EXPECT_EQ(Toast(), "请阅读并同意用户协议和隐私政策") << "the agreement comes first";

  Agree();
  // In turn: eleven digits with a refused prefix, ten digits, twelve digits, eleven characters
  // ending in a letter, and nothing at all.
  for (const char* number : {"12800138000", "1380013800", "138001380001", "1380013800a", ""}) {
    TypePhone(number);
    TapNext();
    EXPECT_EQ(Toast(), "请填写正确的手机号") << number;
    EXPECT_TRUE(Shown("phoneNumInputObject")) << number;
  }
  // The field is filled once a code is requested, as the next test shows, so an empty one means
  // that no refused number got that far.
  EXPECT_EQ(LoginManager::Instance->phoneNumString, "") << "nothing was requested";
}

TEST_F(LoginSceneTest, TrailingZeroWidthCharacterIsCleanedAndTheCodeIsSent) {
  Agree();
  // The invisible character takes three bytes in UTF-8, so the eleven-digit number arrives as
  // fourteen bytes and would fail the number check if it were not cleaned.
  RequestCode(std::string(front_test::kPhone) + kZeroWidthSpace);
  EXPECT_EQ(LoginManager::Instance->phoneNumString, front_test::kPhone);
  EXPECT_FALSE(Shown("phoneNumInputObject"));
  EXPECT_TRUE(Shown("vertificationCodeInputObject"));
  EXPECT_TRUE(Shown("confirmButton"));
  EXPECT_TRUE(Shown("returnButton"));
  EXPECT_TRUE(Shown("waitTimePanelObject"));
  EXPECT_FALSE(Shown("resendButton"));
  EXPECT_EQ(TextOf("vertiTimeText"), "(60秒)");
}

TEST_F(LoginSceneTest, CodeMustBeSixCharactersAndSixLettersAreSent) {
  Agree();
  RequestCode("13900139000");
  // Five, seven and no characters. The toast is compared without waiting, because the length check
  // answers before a request is made.
  for (const char* code : {"12345", "1234567", ""}) {
    Confirm(code);
    EXPECT_EQ(Toast(), "请正确填写验证码") << code;
  }
  // Six letters pass the length check; the service then refuses them.
  Confirm("abcdef");
  ASSERT_TRUE(Until([&] { return Toast() != "-"; }));
  // Compares the start only: the service's own reason follows the colon.
  EXPECT_EQ(Toast().rfind("验证失败！错误原因:", 0), 0u) << Toast();
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "LoginScene");
  EXPECT_EQ(ToolsPrefs::PrefsUtils::ReadStoredString(ToolsPrefs::PrefsKey::TokenKey, ""), "");
  // An invisible character the keyboard left is cleaned before the check.
  Confirm(std::string(front_test::kSmsCode) + kZeroWidthSpace);
  // The earlier refusals have not used up the code, so the same request still leads to a sign-in.
  ASSERT_TRUE(Until([] { return SceneManager::GetActiveSceneName() == "ChoiceBookScene"; })) << Toast();
}

TEST_F(LoginSceneTest, SignInStoresTheTokenAndANewUserChoosesATextbookWithoutBack) {
  Agree();
  RequestCode("13700137000");
  // Set to the opposite of what is expected, so the check below proves that sign-in cleared it.
  SceneData::IsShowBack = true;
  Confirm(front_test::kSmsCode);
  ASSERT_TRUE(Until([] { return SceneManager::GetActiveSceneName() == "ChoiceBookScene"; })) << Toast();
  EXPECT_NE(ToolsPrefs::PrefsUtils::ReadStoredString(ToolsPrefs::PrefsKey::TokenKey, ""), "");
  EXPECT_FALSE(SceneData::IsShowBack);
  EXPECT_EQ(SceneData::FromScene, "LoginScene");
  EXPECT_FALSE(SceneData::UserInfoResponseData->userId.empty()) << "the signed-in user was fetched";
}

TEST_F(LoginSceneTest, AFailedLoadAfterSignInIsRetriedWithoutSigningInAgain) {
  // One round for each of the two loads that follow sign-in. The user never picks a textbook, so
  // both rounds end in the textbook choice.
  for (const char* path : {"/app/user/getInfo", "/app/level/getCurrent"}) {
    SCOPED_TRACE(path);
    OpenLogin();
    Agree();
    RequestCode("13700137001");
    // Set just before confirming, so the failure hits the load after sign-in. It must be used up
    // by that one attempt, or the second confirm would fail as well.
    ASSERT_TRUE(service->Fault(std::string(R"({"path":")") + path + R"(","httpStatus":500})"));
    Confirm(front_test::kSmsCode);
    // Waits past the success toast, which can show before the load has failed.
    ASSERT_TRUE(Until([&] { return Toast() != "-" && Toast() != "登陆成功"; })) << Toast();
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "LoginScene");
    EXPECT_NE(ToolsPrefs::PrefsUtils::ReadStoredString(ToolsPrefs::PrefsKey::TokenKey, ""), "");
    // The code is used up; confirming again must load the user, not sign in again.
    ClearToast();
    ASSERT_TRUE(driver.Tap(driver.Find("confirmButton")));
    ASSERT_TRUE(Until([] { return SceneManager::GetActiveSceneName() == "ChoiceBookScene"; })) << Toast();
    EXPECT_FALSE(SceneData::UserInfoResponseData->userId.empty());
  }
}

TEST_F(LoginSceneTest, CountdownRunsSixtySecondsThenOffersResendAndReturnKeepsTheNumber) {
  Agree();
  RequestCode("13600136000");
  // The extra 0.05 seconds keeps each reading clear of a tick: 1.05 seconds leave 59 on display,
  // 59.05 leave 1, and 60.05 bring up the resend button.
  ASSERT_TRUE(driver.Advance(1.05));
  EXPECT_EQ(TextOf("vertiTimeText"), "(59秒)");
  ASSERT_TRUE(driver.Advance(58));
  EXPECT_EQ(TextOf("vertiTimeText"), "(1秒)");
  EXPECT_FALSE(Shown("resendButton"));
  ASSERT_TRUE(driver.Advance(1));
  EXPECT_TRUE(Shown("resendButton"));
  EXPECT_FALSE(Shown("waitTimePanelObject"));
  EXPECT_TRUE(LoginManager::Instance->isShowResendButton);

  // Resend asks again and restarts the countdown.
  ClearToast();
  ASSERT_TRUE(driver.Tap(driver.Find("resendButton")));
  ASSERT_TRUE(Until([&] { return Toast() != "-"; }));
  EXPECT_EQ(Toast(), "验证码已发送");
  EXPECT_TRUE(Shown("waitTimePanelObject"));
  EXPECT_EQ(TextOf("vertiTimeText"), "(60秒)");

  // Return mid-countdown, then next with the same number: straight to the code step
  // with a fresh countdown and no new request.
  ASSERT_TRUE(driver.Advance(10));
  ASSERT_TRUE(driver.Tap(driver.Find("returnButton")));
  driver.Step();
  EXPECT_TRUE(Shown("phoneNumInputObject"));
  EXPECT_FALSE(Shown("vertificationCodeInputObject"));
  TypePhone("13600136000");
  TapNext();
  // Long enough for a request to be answered and raise a toast, yet short of the first tick, so
  // the display must still read 60.
  ASSERT_TRUE(driver.Advance(0.5));
  EXPECT_EQ(Toast(), "-") << "no code was asked for";
  EXPECT_TRUE(Shown("vertificationCodeInputObject"));
  EXPECT_EQ(TextOf("vertiTimeText"), "(60秒)");
}

TEST_F(LoginSceneTest, AgreementLinksOpenInTheBrowserOnDesktopAndInTheWebPageOnAndroid) {
  std::vector<std::string> opened;
  // Records the address in place of starting a browser. No platform has been set yet, which makes
  // this the desktop case.
  engine::Platform::SetOpenURLHandler([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  ASSERT_TRUE(driver.Tap(driver.Find("userAgreementButton")));
  ASSERT_TRUE(Until([&] { return !opened.empty(); }));
  EXPECT_TRUE(opened.front().rfind("http", 0) == 0) << opened.front();
  EXPECT_EQ(SceneManager::GetActiveSceneName(), "LoginScene");

  engine::RecordingWebView* page = nullptr;
  engine::WebView::SetFactory([&] {
    auto view = std::make_unique<engine::RecordingWebView>();
    // The scene takes over the view and this pointer only borrows it, so the page is examined
    // before the close button ends the scene.
    page = view.get();
    return view;
  });
  engine::Platform::SetRuntimePlatform("Android");
  ASSERT_TRUE(driver.Tap(driver.Find("privacyPolicyButton")));
  ASSERT_TRUE(Until([] { return SceneManager::GetActiveSceneName() == "WebViewScene"; }));
  driver.Step();
  EXPECT_EQ(SceneData::JumpUrlTitle, "隐私政策");
  EXPECT_EQ(TextOf("titleText"), "隐私政策");
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->loadedUrls.size(), 1u);
  EXPECT_EQ(page->loadedUrls.front(), SceneData::JumpUrl);
  // The one entry is left from the desktop tap above.
  EXPECT_EQ(opened.size(), 1u) << "no browser on the phone";

  ASSERT_TRUE(driver.Tap(driver.Find("quitButton")));
  ASSERT_TRUE(Until([] { return SceneManager::GetActiveSceneName() == "LoginScene"; }));
  driver.Step();
  EXPECT_TRUE(Shown("phoneNumInputObject")) << "the login screen starts anew";
}

}  // namespace
