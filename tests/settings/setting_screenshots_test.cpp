// Pictures of the settings screen, its dialogs, its toast and the account removal screen
// for the documentation, taken against the content service (with its avatars when the
// sample media are built).
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "scenes/log_off/log_off_scene.h"
#include "engine/ui/button.h"
#include "scenes/setting/setting_scene.h"
#include "shell/dialogs/show_dialog_manager.h"
#include "tests/client/screenshot_folder.h"
#include "tests/settings/settings_service.h"

namespace {

class SettingScreenshots : public settings_test::SettingsServiceTest {
 protected:
  using SettingsServiceTest::SettingsServiceTest;
  void RegisterScenes() override {
    ScenesScripts::SettingScene::RegisterSettingScene();
    ScenesScripts::LogOffScene::RegisterLogOffScene();
    for (const char* scene : {"LoginScene", "MainChoiceLevelScene"})
      engine::SceneRegistry::Register(scene, settings_test::BuildEmptyScene);
  }
  // One picture, saved under each of the names the documentation shows it by.
  void Shot(std::initializer_list<std::string> files) {
    driver.Advance(0.6);
    for (const std::string& file : files)
      EXPECT_TRUE(driver.SaveScreenshot((client_test::ScreenshotFolder() / file).string())) << file;
  }
  void Shot(const std::string& file) { Shot({file}); }
};

// A service with a newer, optional version (the flags of the update test, so both share
// one service): the version check offers the update.
class SettingUpdateScreenshot : public SettingScreenshots {
 protected:
  SettingUpdateScreenshot()
      : SettingScreenshots({"--latest-version", "99.0.0", "--update-url", "https://downloads.example.com/wordtrail"}) {}
};

TEST_F(SettingScreenshots, BothTabsAndEveryDialog) {
  ToolsPrefs::PrefsUtils::SetPreference(ToolsPrefs::PrefsKey::SoundEffectKey, false);
  Open("SettingScene");
  driver.Advance(3);  // the sign-in toast has gone
  Shot("setting_basic.png");

  Tap("changeNickNameButton");
  Type("nickNameInput", "小星星");
  Shot("setting_nickname.png");
  Tap("ChangeNickNameDialog/dialog/panel/cancelButton");

  Tap("changePhotoButton");
  Tap("SettingAvatarPrefab", 3);
  Settle();
  Shot("setting_avatar.png");
  Tap("ChangeAvatarDialog/dialog/panel/cancelButton");

  Tap("contactOursButton");
  Shot("setting_contact.png");
  Tap("ContactUsDialog/dialog/panel/confirmButton");

  Tap("adviceButton");
  Type("inputText", "希望多一些动物单词，还想要恐龙的图片！");
  Shot("setting_advice.png");
  Tap("AdviceDialog/dialog/panel/confirmButton");
  EXPECT_EQ(LastToast(), "感谢你的宝贵建议!");
  EXPECT_FALSE(Visible("AdviceDialog/dialog"));
  Shot("toast.png");
  driver.Advance(3);

  Tap("quitAccountButton");
  Shot({"setting_quit_account.png", "dialog_quit_account.png"});
  ASSERT_TRUE(driver.Tap(ScenesScripts::Public::ShowDialogManager::Instance->quitButton->gameObject()));
  Tap("logoffButton");
  Shot({"setting_log_off_confirm.png", "dialog_log_off_account.png"});
  ASSERT_TRUE(driver.Tap(ScenesScripts::Public::ShowDialogManager::Instance->quitButton->gameObject()));

  Tap("leftButtons", 2);
  Tap("chinese2EnglishMyToggleController");
  Shot("setting_game.png");
}

TEST_F(SettingUpdateScreenshot, VersionCheckOffersTheUpdate) {
  Open("SettingScene");
  driver.Advance(3);
  Tap("versionUpdateButton");
  ASSERT_TRUE(ScenesScripts::Public::ShowDialogManager::Instance->IsShowing()) << LastToast();
  EXPECT_EQ(ScenesScripts::Public::ShowDialogManager::Instance->showText->text(), "检测到有最新版本，是否进行更新？");
  Shot("dialog_update_app.png");
}

TEST_F(SettingScreenshots, AccountRemoval) {
  // Opens the removal screen directly, without the confirmation dialog. The four digits are typed
  // for the picture and not submitted.
  Open("LogOffScene");
  driver.Advance(3);
  Type("vertificationCodeText", "2468");
  Shot("log_off.png");
}

}  // namespace
