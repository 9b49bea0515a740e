// The scene message dialog: texts of each use, stored and cleared callbacks, hiding and
// touch blocking.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/testing/headless_driver.h"
#include "engine/ui/text.h"
#include "shell/dialogs/dialog_builders.h"
#include "shell/dialogs/show_dialog_manager.h"
#include "tests/shell/dialog_test_scene.h"

namespace {

using engine::testing::HeadlessDriver;
using ScenesScripts::Public::ShowDialogManager;

// The backdrop's button fills the whole canvas, so a tap that gets past the dialog raises
// sceneTaps wherever it lands.
void BuildDialogScene() {
  dialog_test::BuildBackdropScene();
  ScenesScripts::Public::CreateShowDialog();
}

class ShowDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneRegistry::Register("DialogScene", BuildDialogScene);
    engine::SceneManager::LoadScene("DialogScene");
    driver.Step();
    dialog = ShowDialogManager::Instance;
    ASSERT_NE(dialog, nullptr);
    dialog_test::sceneTaps = 0;
  }
  // Gives false when the named button can't be tapped, which the tests also use to show that a
  // closed dialog offers none.
  bool Tap(const char* name) { return driver.Tap(driver.Find(name)); }

  HeadlessDriver driver;
  // Belongs to the scene loaded in SetUp. A test that loads a scene again must read Instance anew
  // instead of using this pointer.
  ShowDialogManager* dialog = nullptr;
};

// One way to open the dialog, with the texts it must show. The show function always gets both
// callbacks, and drops quit where the dialog's method has no parameter for it.
struct Variant {
  const char* name;
  std::function<void(ShowDialogManager&, std::function<void()> quit, std::function<void()> confirm)> show;
  std::string message, quitCaption, confirmCaption;
  // True if the quit callback is handed to the dialog. When false, the quit button only closes it.
  bool keepsQuitCallback;
};

std::vector<Variant> Variants() {
  return {
      {"return_back", [](ShowDialogManager& d, auto, auto c) { d.ShowReturnBackDialog(c, false); },
       "您确定要返回吗？", "取消返回", "确定返回", false},
      {"return_back_not_saved", [](ShowDialogManager& d, auto, auto c) { d.ShowReturnBackDialog(c, true); },
       "您确定要返回吗？\n(不保存游戏进度)", "取消返回", "确定返回", false},
      {"quit_account", [](ShowDialogManager& d, auto, auto c) { d.ShowQuitAccountDialog(c); },
       "您确定要退出账号吗？", "取消", "确定", false},
      {"net_error", [](ShowDialogManager& d, auto q, auto c) { d.ShowNetErrorDialog(q, c); },
       "网络加载失败,请重试！", "退出程序", "重新加载", true},
      {"log_off_account", [](ShowDialogManager& d, auto q, auto c) { d.ShowLogOffAccountDialog(q, c); },
       "注意：注销账号后，您的所有数据都将被删除，无法恢复。\n您确定要注销吗？", "取消注销", "确定注销", true},
      {"update_app", [](ShowDialogManager& d, auto q, auto c) { d.ShowUpdateAppVersionDialog(q, c); },
       "检测到有最新版本，是否进行更新？", "取消", "确定", true},
      {"update_app_must", [](ShowDialogManager& d, auto q, auto c) { d.ShowUpdateAppVersionMustDialog(q, c); },
       "检测到有最新版本，您需要进行更新！", "取消", "确定", true},
  };
}

TEST_F(ShowDialogTest, EachUseShowsItsTextsAndRunsOnlyTheTappedButtonsCallback) {
  EXPECT_FALSE(dialog->IsShowing()) << "hidden when the scene starts";
  for (const Variant& v : Variants()) {
    SCOPED_TRACE(v.name);
    // A tap closes the dialog, so each variant is opened once per button, with new counters each
    // time.
    for (const char* button : {"quitButton", "confirmButton"}) {
      int quits = 0, confirms = 0;
      v.show(*dialog, [&] { ++quits; }, [&] { ++confirms; });
      driver.Step();
      ASSERT_TRUE(dialog->IsShowing());
      EXPECT_EQ(dialog->showText->text(), v.message);
      EXPECT_EQ(dialog->quitText->text(), v.quitCaption);
      EXPECT_EQ(dialog->confirmText->text(), v.confirmCaption);
      ASSERT_TRUE(Tap(button));
      EXPECT_FALSE(dialog->IsShowing());
      const bool quit = std::string(button) == "quitButton";
      // For quit_account a tap on quitButton leaves both counters at 0, while for net_error it
      // gives quits 1 and confirms 0. A tap on confirmButton gives confirms 1 for every variant.
      EXPECT_EQ(quits, quit && v.keepsQuitCallback ? 1 : 0);
      EXPECT_EQ(confirms, quit ? 0 : 1);
    }
  }
  EXPECT_EQ(dialog_test::sceneTaps, 0) << "taps on the dialog never reach the scene";
}

TEST_F(ShowDialogTest, ReturnDialogAfterNetErrorDialogClearsTheEarlierQuitCallback) {
  int netQuits = 0, netRetries = 0, returns = 0;
  dialog->ShowNetErrorDialog([&] { ++netQuits; }, [&] { ++netRetries; });
  // Opened over the dialog that is still showing, and without a quit callback of its own, so a
  // leftover one from the network error would run on the tap below.
  dialog->ShowReturnBackDialog([&] { ++returns; }, true);
  driver.Step();
  ASSERT_TRUE(Tap("quitButton"));
  // The counters only go up, so a sum of 0 means that none of the three callbacks ran.
  EXPECT_EQ(netQuits + netRetries + returns, 0);
  EXPECT_FALSE(dialog->IsShowing());
}

TEST_F(ShowDialogTest, BackdropBlocksTheSceneAndACallbackMayOpenTheDialogAgain) {
  int attempts = 0;
  // The function captures itself by reference so that it can pass itself on. The first opening
  // isn't counted: taps 1 and 2 reopen the dialog, and tap 3 brings attempts to 3 and leaves it
  // closed. The second tap can only land if the dialog isn't hidden after its callback has run.
  std::function<void()> retry = [&] {
    if (++attempts < 3) dialog->ShowNetErrorDialog(nullptr, retry);
  };
  dialog->ShowNetErrorDialog(nullptr, retry);
  driver.Step();
  // A true result here means only that the tap was delivered at that point, not that sceneButton
  // received it; the counter below settles that.
  ASSERT_TRUE(driver.Tap(driver.Find("sceneButton")));  // its centre lies under the card
  driver.Tap(engine::Vec2{20, 20});                     // a corner: only the backdrop
  EXPECT_EQ(dialog_test::sceneTaps, 0);

  for (int i = 0; i < 3; ++i) {
    driver.Step();
    ASSERT_TRUE(Tap("confirmButton"));
  }
  EXPECT_EQ(attempts, 3);
  EXPECT_FALSE(dialog->IsShowing());
  EXPECT_FALSE(Tap("confirmButton")) << "a hidden dialog has no buttons to tap";

  // The same corner now reaches the scene, which proves that the earlier 0 was due to the backdrop
  // and not to a point outside the button.
  driver.Tap(engine::Vec2{20, 20});
  EXPECT_EQ(dialog_test::sceneTaps, 1);
}

TEST_F(ShowDialogTest, EachSceneRegistersItsOwnDialog) {
  // The Ref turns false once the first scene's dialog is destroyed, which the raw pointer couldn't
  // show.
  engine::Ref<ShowDialogManager> first(dialog);
  engine::SceneManager::LoadScene("DialogScene");
  driver.Step();
  EXPECT_FALSE(first);
  ASSERT_NE(ShowDialogManager::Instance, nullptr);
  EXPECT_FALSE(ShowDialogManager::Instance->IsShowing());
}

}  // namespace
