// The settings screen against the content service: profile changes through the
// service (and on the map header afterwards), the avatar grid, suggestions, contact
// text, the version check, and the pages that open in the browser or in-app.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/rect_transform.h"
#include "engine/platform/platform.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "scenes/log_off/log_off_scene.h"
#include "scenes/main_choice_level/main_choice_level_scene.h"
#include "scenes/setting/avatar_parent_image_script.h"
#include "scenes/setting/change_avatar_dialog_controller.h"
#include "scenes/setting/setting_scene.h"
#include "shell/dialogs/show_dialog_manager.h"
#include "tests/settings/settings_service.h"

namespace {

using ItemScripts::Setting::AvatarParentImageScript;
using ScenesScripts::Public::ShowDialogManager;
using ScenesScripts::SettingScene::Controllers::ChangeAvatarDialogController;
using ToolsProject::SceneData;

// Inheriting the constructor is what lets a derived fixture start the service with its own flags,
// as SettingUpdateTest does. Tests on this class itself use the base default, an empty list, and
// so share one service process.
class SettingServiceTest : public settings_test::SettingsServiceTest {
 protected:
  using SettingsServiceTest::SettingsServiceTest;

  // The base SetUp calls this before it loads LoginScene, so that name has to be registered here
  // even though the scene is empty. The setting, log-off and map scenes get their real builders.
  // For the three names in the loop a test only needs to see that the scene was reached.
  void RegisterScenes() override {
    ScenesScripts::SettingScene::RegisterSettingScene();
    ScenesScripts::LogOffScene::RegisterLogOffScene();
    ScenesScripts::MainChoiceLevelScene::RegisterMainChoiceLevelScene();
    for (const char* scene : {"LoginScene", "WebViewScene", "ChoiceBookScene"})
      engine::SceneRegistry::Register(scene, settings_test::BuildEmptyScene);
  }
  // The browser handler holds a pointer to this fixture and the phone test changes the runtime
  // platform. Both are set through static calls, so they are reset before the fixture goes away.
  // GoogleTest runs this after a skipped SetUp too, so nothing here may count on a signed-in user.
  void TearDown() override {
    engine::Platform::ResetForTests();
    SettingsServiceTest::TearDown();
  }

  // The signed-in user as the service has it now.
  ScenesScripts::PublicServer::UserInfoResponseDataPtr ServiceProfile() {
    // Asks the service again instead of reading SceneData, so a test can tell a change that was
    // stored from one made only in the client's copy. The request needs a component as its host,
    // hence the throwaway object.
    auto* host = engine::GameObject::Create("ProfileHost")->AddComponent<settings_test::Host>();
    ScenesScripts::PublicServer::UserInfoResponseDataPtr profile;
    bool done = false;
    ScenesScripts::PublicServer::UserInfoService::GetUserInfoData(host, false, [&](auto reply) {
      if (reply) profile = reply->data;
      // Set for a null reply as well, so a failed request ends the wait at once rather than at the
      // ten-second limit; the profile is then null.
      done = true;
    });
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
    // returns void.
    EXPECT_TRUE(Until([&] { return done; }));
    return profile;
  }
  // A missing object or text component gives a marker with the path in it, so a failed comparison
  // shows which lookup went wrong.
  std::string Text(std::string_view path) const {
    engine::GameObject* obj = driver.Find(path);
    auto* text = obj ? obj->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<missing " + std::string(path) + ">";
  }
  // Lists the active direct children that carry the script, in grid order. Inactive children are
  // left out, and a missing grid gives an empty list.
  std::vector<AvatarParentImageScript*> AvatarItems() const {
    std::vector<AvatarParentImageScript*> items;
    engine::GameObject* grid = driver.Find("avatarParent");
    if (grid)
      for (engine::GameObject* child : grid->children())
        if (auto* item = child->GetComponent<AvatarParentImageScript>(); item && child->activeSelf())
          items.push_back(item);
    return items;
  }
  // Captures what would go to the system browser.
  std::vector<std::string> opened;
  // Call this before the tap that should open a page. The addresses add up in the list over the
  // whole test, so a count covers everything opened so far.
  void CaptureBrowser() {
    engine::Platform::SetOpenURLHandler([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
};

TEST_F(SettingServiceTest, ABlankNicknameIsRefusedAndANewOneIsStoredAndShownOnTheMap) {
  Open("SettingScene");
  const std::string original = SceneData::UserInfoResponseData->nickName;
  // Guards the comparisons with the old name further down, which would say little if it were
  // empty.
  ASSERT_FALSE(original.empty());
  EXPECT_EQ(Text("profileCard/nickNameText"), original);

  Tap("changeNickNameButton");
  ASSERT_TRUE(Visible("ChangeNickNameDialog/dialog"));
  // The three escaped bytes are U+3000, the full-width space, between two ordinary spaces. A check
  // that trims only ASCII blanks would let this name through.
  Type("nickNameInput", " \xE3\x80\x80 ");
  Tap("ChangeNickNameDialog/dialog/panel/confirmButton");
  EXPECT_EQ(LastToast(), "请输入有效字符");
  EXPECT_TRUE(Visible("ChangeNickNameDialog/dialog")) << "the dialog stays for another try";
  // Read back from the service, to show that the refused name did not get stored behind the toast.
  EXPECT_EQ(ServiceProfile()->nickName, original);

  Type("nickNameInput", "小星星\xE2\x80\x8B");  // a zero-width space from a paste is cleaned away
  Tap("ChangeNickNameDialog/dialog/panel/confirmButton");
  EXPECT_FALSE(Visible("ChangeNickNameDialog/dialog"));
  EXPECT_EQ(LastToast(), "修改个人信息成功。");
  EXPECT_EQ(Text("profileCard/nickNameText"), "小星星");
  // The name has to change in three places: the label on the card, the copy in SceneData and the
  // service's record. Each is checked by itself, since one can be right while another is stale.
  EXPECT_EQ(SceneData::UserInfoResponseData->nickName, "小星星");
  EXPECT_EQ(ServiceProfile()->nickName, "小星星");

  // Leaves through the screen's own button, so the map is built after the change and its header
  // must show the new name without another sign-in.
  Tap("Canvas/quitButton");
  ASSERT_EQ(Scene(), "MainChoiceLevelScene");
  EXPECT_EQ(Text("headButton/nickNameText"), "小星星");
}

TEST_F(SettingServiceTest, ARefusedNicknameKeepsTheDialogOpen) {
  Open("SettingScene");
  Tap("changeNickNameButton");
  // Longer than the service allows: its reason comes back as the client's toast.
  engine::GameObject* field = driver.Find("nickNameInput");
  // A limit of 0 lifts the field's own cap. With the cap in place the text could be cut while
  // typing, and the service would not see a name that is too long.
  field->GetComponent<engine::InputField>()->characterLimit = 0;
  // Seventeen characters: ten, then seven more.
  Type("nickNameInput", "一二三四五六七八九十一二三四五六七");
  Tap("ChangeNickNameDialog/dialog/panel/confirmButton");
  // Only the fixed start of the toast is compared, because the reason after it is worded by the
  // service.
  EXPECT_NE(LastToast().find("修改个人信息失败！错误原因:"), std::string::npos) << LastToast();
  EXPECT_TRUE(Visible("ChangeNickNameDialog/dialog"));
  EXPECT_NE(Text("profileCard/nickNameText"), "一二三四五六七八九十一二三四五六七");
}

TEST_F(SettingServiceTest, AnAvatarChosenInTheGridGoesToTheService) {
  Open("SettingScene");
  const std::string original = SceneData::UserInfoResponseData->avatar;
  Tap("changePhotoButton");
  ASSERT_TRUE(Visible("ChangeAvatarDialog/dialog"));
  std::vector<AvatarParentImageScript*> items = AvatarItems();
  // Item 2 is read below, so the grid must hold at least three.
  ASSERT_GE(items.size(), 3u);
  for (auto* item : items) EXPECT_FALSE(item->avatarSelectedImage->activeSelf()) << "items start unselected";

  // Confirming with nothing selected must close the dialog and leave the stored avatar alone.
  Tap("ChangeAvatarDialog/dialog/panel/confirmButton");
  EXPECT_FALSE(Visible("ChangeAvatarDialog/dialog")) << "no choice: just closed";
  EXPECT_EQ(ServiceProfile()->avatar, original);

  // A second button opens the same dialog. The items are listed again because the pointers from
  // the first opening may no longer stand for what the grid shows.
  Tap("changePhotoButton2");
  items = AvatarItems();
  // Takes the third item unless that is already the user's avatar, then the second. Choosing the
  // current one would make the final checks pass without any change.
  const int index = items[2]->avatarUrl == original ? 1 : 2;  // one that is not the current avatar
  AvatarParentImageScript* chosen = items[index];
  // Copied as a string, since the item itself may be reused once the dialog closes.
  const std::string wanted = chosen->avatarUrl;
  // Tap counts matches from 1 and the vector from 0, so index 2 is tapped as number 3.
  Tap("SettingAvatarPrefab", index + 1);
  Tap("SettingAvatarPrefab", index + 1);  // a second tap keeps the choice
  int selected = 0;
  // Counts the marks over the whole grid, so a second item left marked would show up as 2.
  for (auto* item : AvatarItems()) selected += item->avatarSelectedImage->activeSelf() ? 1 : 0;
  EXPECT_EQ(selected, 1);
  EXPECT_TRUE(chosen->avatarSelectedImage->activeSelf());
  EXPECT_EQ(ChangeAvatarDialogController::Instance->selectedAvatarUrl, wanted);

  Tap("ChangeAvatarDialog/dialog/panel/confirmButton");
  EXPECT_FALSE(Visible("ChangeAvatarDialog/dialog"));
  EXPECT_EQ(SceneData::UserInfoResponseData->avatar, wanted);
  EXPECT_EQ(ServiceProfile()->avatar, wanted);
}

TEST_F(SettingServiceTest, TheAvatarGridReusesItsItems) {
  Open("SettingScene");
  Tap("changePhotoButton");
  const size_t count = AvatarItems().size();
  ASSERT_GT(count, 0u);
  Tap("ChangeAvatarDialog/dialog/panel/cancelButton");
  Tap("changePhotoButton");
  EXPECT_EQ(AvatarItems().size(), count);
  // childCount is compared with the number of active items. Old items that were merely hidden
  // under the grid would raise it above that number, even though AvatarItems skips them.
  EXPECT_EQ(driver.Find("avatarParent")->childCount(), static_cast<int>(count)) << "the old items went back to the pool";
}

TEST_F(SettingServiceTest, ASuggestionIsSentAndABlankOneJustCloses) {
  Open("SettingScene");
  Tap("adviceButton");
  ASSERT_TRUE(Visible("AdviceDialog/dialog"));
  Type("inputText", "   ");
  // Puts a known text in the toast, so that finding "-" afterwards means no newer message replaced
  // it.
  ClearToast();
  Tap("AdviceDialog/dialog/panel/confirmButton");
  EXPECT_FALSE(Visible("AdviceDialog/dialog"));
  EXPECT_EQ(LastToast(), "-") << "nothing was sent";

  Tap("adviceButton");
  Type("inputText", "希望多一些动物单词");
  Tap("AdviceDialog/dialog/panel/confirmButton");
  EXPECT_EQ(LastToast(), "感谢你的宝贵建议!");
  EXPECT_FALSE(Visible("AdviceDialog/dialog"));

  // Opened a third time only to see that the suggestion just sent is gone from the field.
  Tap("adviceButton");
  EXPECT_EQ(driver.Find("inputText")->GetComponent<engine::InputField>()->text(), "") << "a fresh dialog each time";
}

TEST_F(SettingServiceTest, ContactUsShowsTheServiceText) {
  Open("SettingScene");
  Tap("contactOursButton");
  ASSERT_TRUE(Visible("ContactUsDialog/dialog"));
  // The wording belongs to the service, so the test asks only that there is some.
  EXPECT_FALSE(Text("contactUsText").empty());
  Tap("ContactUsDialog/dialog/panel/confirmButton");
  EXPECT_FALSE(Visible("ContactUsDialog/dialog"));
}

// This fixture passes no version flags, so the service's answer must lead to a toast and no update
// dialog; SettingUpdateTest covers the other outcome.
TEST_F(SettingServiceTest, TheVersionIsCurrent) {
  Open("SettingScene");
  Tap("versionUpdateButton");
  EXPECT_EQ(LastToast(), "版本已经是最新，无需更新");
  EXPECT_FALSE(ShowDialogManager::Instance->IsShowing());
}

TEST_F(SettingServiceTest, OnTheDesktopPagesOpenInTheBrowser) {
  CaptureBrowser();
  Open("SettingScene");
  Tap("aboutOursButton");
  Tap("privatePolicyButton");
  ASSERT_EQ(opened.size(), 2u);
  // rfind with position 0 can match only at the very start, so a result of 0 means the address
  // begins with "http".
  for (const std::string& url : opened) EXPECT_EQ(url.rfind("http", 0), 0u) << url;
  EXPECT_NE(opened[0], opened[1]);
  EXPECT_EQ(Scene(), "SettingScene");
}

TEST_F(SettingServiceTest, OnAPhoneAboutUsOpensTheWebPageScene) {
  CaptureBrowser();
  // The platform name is the only difference in setup from the desktop test; the same button must
  // now change scene and leave the browser list empty.
  engine::Platform::SetRuntimePlatform("Android");
  Open("SettingScene");
  Tap("aboutOursButton");
  ASSERT_EQ(Scene(), "WebViewScene");
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(SceneData::JumpUrlTitle, "关于我们");
  EXPECT_EQ(SceneData::FromScene, "SettingScene");
  EXPECT_EQ(SceneData::JumpUrl.rfind("http", 0), 0u) << SceneData::JumpUrl;

  // The first tap left the setting scene, so it is opened again for the second button.
  Open("SettingScene");
  Tap("privatePolicyButton");
  ASSERT_EQ(Scene(), "WebViewScene");
  EXPECT_EQ(SceneData::JumpUrlTitle, "隐私政策");
}

TEST_F(SettingServiceTest, AnExpiredSignInEndsOnTheLoginScreen) {
  Open("SettingScene");
  // Swapped after the screen has opened with a valid sign-in, so the first request to meet the bad
  // token is the nickname change.
  data.SetToken("ffffffffffffffffffffffffffffffff");  // a token the service never issued
  Tap("changeNickNameButton");
  Type("nickNameInput", "小星星");
  Tap("ChangeNickNameDialog/dialog/panel/confirmButton");
  EXPECT_EQ(Scene(), "LoginScene");
  EXPECT_EQ(LastToast(), "token已经过期");
  // The refused change must not reach the copy in SceneData either.
  EXPECT_NE(SceneData::UserInfoResponseData->nickName, "小星星");
}

// The flags are part of the key in SharedService, so this fixture gets a service process of its
// own and the other tests keep one without an update on offer.
class SettingUpdateTest : public SettingServiceTest {
 protected:
  SettingUpdateTest()
      : SettingServiceTest({"--latest-version", "99.0.0", "--update-url", "https://downloads.example.com/wordtrail"}) {}
};

TEST_F(SettingUpdateTest, ANewerVersionOffersTheDownloadPage) {
  CaptureBrowser();
  Open("SettingScene");
  Tap("versionUpdateButton");
  // One manager serves both rounds, so the pointer taken here is used again after the first dialog
  // was cancelled.
  auto* dialog = ShowDialogManager::Instance;
  ASSERT_TRUE(dialog->IsShowing()) << LastToast();
  EXPECT_EQ(dialog->showText->text(), "检测到有最新版本，是否进行更新？");
  // These buttons are reached through the manager's fields and tapped on the driver directly. That
  // skips the fixture's Tap, so Settle has to be called by hand.
  ASSERT_TRUE(driver.Tap(dialog->quitButton->gameObject()));
  Settle();
  EXPECT_TRUE(opened.empty()) << "cancelled: nothing opened";

  Tap("versionUpdateButton");
  ASSERT_TRUE(driver.Tap(dialog->confirmButton->gameObject()));
  Settle();
  // Exactly one address after two dialogs: the cancelled round added nothing and the confirmed one
  // opened the page once.
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "https://downloads.example.com/wordtrail");
}

}  // namespace
