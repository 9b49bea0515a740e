// Pictures of the settings screen, its dialogs and the account removal screen for the
// documentation, taken against the content service (with its avatars when the sample
// media are built).
#include <gtest/gtest.h>

#include <string>

#include "scenes/log_off/log_off_scene.h"
#include "engine/ui/button.h"
#include "scenes/setting/setting_scene.h"
#include "shell/dialogs/show_dialog_manager.h"
#include "tests/client/screenshot_folder.h"
#include "tests/settings/settings_service.h"

namespace {

// Uses the same scenes as the removal tests, with empty destinations, but its product is image
// files and its checks are few.
class SettingScreenshots : public settings_test::SettingsServiceTest {
 protected:
  void RegisterScenes() override {
    ScenesScripts::SettingScene::RegisterSettingScene();
    ScenesScripts::LogOffScene::RegisterLogOffScene();
    for (const char* scene : {"LoginScene", "MainChoiceLevelScene"})
      engine::SceneRegistry::Register(scene, settings_test::BuildEmptyScene);
  }
  // Lets 0.6 seconds pass so the picture shows the result of the last tap or entry. A failed save
  // is not fatal, so the later pictures are still taken.
  void Shot(const std::string& file) {
    driver.Advance(0.6);
    EXPECT_TRUE(driver.SaveScreenshot((client_test::ScreenshotFolder() / file).string())) << file;
  }
};

TEST_F(SettingScreenshots, BothTabsAndEveryDialog) {
  // With effects off, their "turn off" switch stands on, so the first picture shows a switch in
  // that state.
  ToolsPrefs::PrefsUtils::SetPreference(ToolsPrefs::PrefsKey::SoundEffectKey, false);
  Open("SettingScene");
  driver.Advance(3);  // the sign-in toast has gone
  Shot("setting_basic.png");

  Tap("changeNickNameButton");
  Type("nickNameInput", "小星星");
  Shot("setting_nickname.png");
  // The full path picks this dialog's button, as other dialogs have a cancelButton too. Each
  // dialog is closed before the next opens.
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
  Tap("AdviceDialog/dialog/panel/cancelButton");

  Tap("quitAccountButton");
  Shot("setting_quit_account.png");
  // Declines the sign-out, since the remaining pictures need the settings screen.
  ASSERT_TRUE(driver.Tap(ScenesScripts::Public::ShowDialogManager::Instance->quitButton->gameObject()));
  Tap("logoffButton");
  Shot("setting_log_off_confirm.png");
  ASSERT_TRUE(driver.Tap(ScenesScripts::Public::ShowDialogManager::Instance->quitButton->gameObject()));

  Tap("leftButtons", 2);
  // Turns one question kind off so that the picture shows both toggle states.
  Tap("chinese2EnglishMyToggleController");
  Shot("setting_game.png");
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
