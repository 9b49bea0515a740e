// Account removal end to end against the content service: the confirmation, the type-2
// code, the code check on the removal screen, and the token kept until the service has
// removed the account.
#include <gtest/gtest.h>

#include <string>

#include "scenes/log_off/log_off_scene.h"
#include "scenes/setting/setting_scene.h"
#include "engine/ui/button.h"
#include "shell/analytics/analytics_utils.h"
#include "shell/dialogs/show_dialog_manager.h"
#include "tests/settings/settings_service.h"

namespace {

using ScenesScripts::Public::ShowDialogManager;
using ToolsProject::SceneData;

// Runs the real settings and removal screens against the service supplied by the base fixture.
// Tests go through ReachRemovalScreen() when they need a code to have been sent, since confirming
// the dialog is what requests it.
class LogOffTest : public settings_test::SettingsServiceTest {
 protected:
  void RegisterScenes() override {
    ScenesScripts::SettingScene::RegisterSettingScene();
    ScenesScripts::LogOffScene::RegisterLogOffScene();
    // These are merely destinations. An empty scene is enough for a test to see by name where the
    // user ended up.
    for (const char* scene : {"LoginScene", "MainChoiceLevelScene"})
      engine::SceneRegistry::Register(scene, settings_test::BuildEmptyScene);
  }

  // From the settings screen through the confirmation to the removal screen.
  void ReachRemovalScreen() {
    Open("SettingScene");
    Tap("logoffButton");
    auto* dialog = ShowDialogManager::Instance;
    ASSERT_TRUE(dialog && dialog->IsShowing());
    EXPECT_EQ(dialog->showText->text(), "注意：注销账号后，您的所有数据都将被删除，无法恢复。\n您确定要注销吗？");
    ASSERT_TRUE(driver.Tap(dialog->confirmButton->gameObject()));
    Settle();
    ASSERT_EQ(Scene(), "LogOffScene") << LastToast();
    EXPECT_EQ(LastToast(), "我们已为你的手机发送验证码\n请输入正确验证码注销账户。");
    EXPECT_EQ(SceneData::FromScene, "LogOffScene");
  }

  // Counts over the shared list of held-back events, so a test must clear that list before it
  // starts counting.
  static int RemovalsReported() {
    int n = 0;
    for (const auto& held : ToolAnalytics::AnalyticsUtils::delayedEvents)
      n += held.event == ToolAnalytics::AnalyticsEvent::LogOffSceneLogOffSuccess ? 1 : 0;
    return n;
  }

  // Whether the service still knows a session with this token.
  bool SessionAlive(const std::string& token) {
    // Stores the token again so that the request goes out under that session. This replaces the
    // current sign-in state, so call it after the checks on Token().
    data.SetToken(token);
    auto* host = engine::GameObject::Create("ProbeHost")->AddComponent<settings_test::Host>();
    bool alive = false, done = false;
    // Just the first callback can set alive, and then only if the reply carries data. The other
    // two still set done, so a refusal ends the wait as "not alive" and does not run into the time
    // limit.
    ScenesScripts::PublicServer::UserInfoService::GetUserInfoData(
        host, false,
        [&](auto reply) {
          alive = reply && reply->data;
          done = true;
        },
        [&] { done = true; }, [&] { done = true; });
    EXPECT_TRUE(Until([&] { return done; }));
    return alive;
  }
};

TEST_F(LogOffTest, CancellingTheConfirmationSendsNoCode) {
  Open("SettingScene");
  Tap("logoffButton");
  auto* dialog = ShowDialogManager::Instance;
  ASSERT_TRUE(driver.Tap(dialog->quitButton->gameObject()));
  Settle();
  EXPECT_EQ(Scene(), "SettingScene");
  EXPECT_FALSE(Token().empty());
}

// Makes three attempts during one stay on the screen. Five digits are stopped by the length check,
// "111111" passes it but is refused by the service, and the right code removes the account. The
// token and the analytics count must not change before that last step.
TEST_F(LogOffTest, TheAccountIsRemovedOnlyWithTheRightCode) {
  // Kept aside because success empties the stored token, and the final probe needs the old one.
  const std::string token = Token();
  ToolAnalytics::AnalyticsUtils::delayedEvents.clear();
  ReachRemovalScreen();

  Type("vertificationCodeText", "24681");
  Tap("confirmButton");
  EXPECT_EQ(LastToast(), "请正确填写验证码");
  EXPECT_EQ(Scene(), "LogOffScene");

  Type("vertificationCodeText", "111111");
  Tap("confirmButton");
  EXPECT_NE(LastToast().find("注销账号失败"), std::string::npos) << LastToast();
  EXPECT_EQ(Scene(), "LogOffScene") << "the user may try again";
  EXPECT_EQ(Token(), token);
  EXPECT_EQ(RemovalsReported(), 0) << "nothing was removed yet";

  // A format character from a paste is cleaned away before the length check.
  Type("vertificationCodeText", std::string(settings_test::kSmsCode) + "\xE2\x80\x8B");
  Tap("confirmButton");
  ASSERT_EQ(Scene(), "LoginScene") << LastToast();
  EXPECT_EQ(Token(), "") << "forgotten once the service confirmed";
  EXPECT_EQ(RemovalsReported(), 1);
  EXPECT_FALSE(SessionAlive(token)) << "the service no longer knows the account";
}

// A code has already been sent at this point, yet leaving the screen keeps the user signed in.
TEST_F(LogOffTest, BackReturnsToSettings) {
  ReachRemovalScreen();
  Tap("backButton");
  EXPECT_EQ(Scene(), "SettingScene");
  EXPECT_FALSE(Token().empty());
}

}  // namespace
