// Toast and loading overlays on the virtual clock: replacement, fade timing, the
// spinner, touch blocking and one instance across scene loads.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/canvas.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene_manager.h"
#include "engine/testing/headless_driver.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/overlay/loading_manager.h"
#include "shell/overlay/overlay_builders.h"
#include "shell/overlay/toast_manager.h"

namespace {

using engine::testing::HeadlessDriver;
using ScenesScripts::Public::LoadingManager;
using ScenesScripts::Public::ToastManager;

// A plain scene with one button filling the screen.
void BuildTapScene() {
  engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::CanvasScaler>();
  // The button fills the canvas, so a tap anywhere in the scene counts as a click unless something
  // above takes it. The tap tests rest on this.
  engine::GameObject* button = engine::GameObject::CreateUI("sceneButton", canvas);
  button->rectTransform()->Stretch();
  button->AddComponent<engine::Image>()->SetColor(engine::Color::FromBytes(120, 200, 255));
  button->AddComponent<engine::Button>();
  engine::GameObject* label = engine::GameObject::CreateUI("sceneLabel", canvas);
  label->rectTransform()->SetSizeDelta({1600, 200});
  label->rectTransform()->SetAnchoredPosition({0, 300});
  auto* text = label->AddComponent<engine::Text>();
  text->SetText("单词乐园 WordTrail");
  text->SetFontSize(90);
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  // The label comes after the button in the same canvas and lies over part of it. As a raycast
  // target it could take taps meant for the button.
  text->SetRaycastTarget(false);
}

// The overlays are held as plain pointers across scene loads. That works because both objects
// persist, which the last test checks.
class OverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneRegistry::Register("TapScene", BuildTapScene);
    // Both names build the same content, so a load from one to the other shows up in the active
    // scene's name alone.
    engine::SceneRegistry::Register("OtherScene", BuildTapScene);
    // These first copies become the Instance of their classes, and the static Toast, ShowLoading
    // and HideLoading calls act on them.
    toast = ScenesScripts::Public::CreateToastOverlay();
    loading = ScenesScripts::Public::CreateLoadingOverlay();
    engine::SceneManager::LoadScene("TapScene");
    // One frame completes the load, so that the tests can find sceneButton.
    driver.Step();
  }
  bool ToastVisible() const { return toast->toastPanel && toast->toastPanel->activeInHierarchy(); }
  float ToastAlpha() const { return toast->canvasGroup->alpha(); }

  HeadlessDriver driver;
  ToastManager* toast = nullptr;
  LoadingManager* loading = nullptr;
};

TEST_F(OverlayTest, ToastShowsForTwoSecondsThenFadesOverHalfASecond) {
  EXPECT_FALSE(ToastVisible()) << "hidden until the first toast";
  ToastManager::Toast("验证码已发送");
  EXPECT_TRUE(ToastVisible());
  EXPECT_EQ(toast->toastText->text(), "验证码已发送");
  driver.Advance(1.95);
  EXPECT_FLOAT_EQ(ToastAlpha(), 1);
  driver.Advance(0.3);  // about halfway through the fade
  // The expected alpha is about 0.5. The wide bounds allow for the fade moving in whole frames.
  EXPECT_GT(ToastAlpha(), 0.3f);
  EXPECT_LT(ToastAlpha(), 0.7f);
  EXPECT_TRUE(ToastVisible());
  driver.Advance(0.3);
  EXPECT_FALSE(ToastVisible());
  EXPECT_FLOAT_EQ(ToastAlpha(), 0);
  // The finished routine also clears its handle, so the next toast finds nothing to stop.
  EXPECT_FALSE(toast->currentToastRoutine);
}

TEST_F(OverlayTest, NewToastReplacesTheOldOneWithItsOwnFullTime) {
  ToastManager::Toast("第一条");
  driver.Advance(1.5);
  ToastManager::Toast("第二条消息");
  EXPECT_EQ(toast->toastText->text(), "第二条消息");
  EXPECT_FLOAT_EQ(ToastAlpha(), 1);
  // This is 3.4 s after the first toast, which alone would have ended at 2.5 s, but 1.9 s after
  // the second. A first routine left running would have faded or hidden the panel by now.
  driver.Advance(1.9);  // past the first toast's end
  EXPECT_TRUE(ToastVisible());
  EXPECT_FLOAT_EQ(ToastAlpha(), 1);
  // Now 2.4 s into the second toast: fading, but not yet hidden. The next 0.2 s pass its end at
  // 2.5 s.
  driver.Advance(0.5);
  EXPECT_TRUE(ToastVisible());
  driver.Advance(0.2);
  EXPECT_FALSE(ToastVisible());

  // Replaced halfway through a fade: back to full opacity at once.
  ToastManager::Toast("第三条");
  driver.Advance(2.25);
  // Makes sure the fade has begun; otherwise the full opacity checked below would prove nothing.
  ASSERT_LT(ToastAlpha(), 1);
  ToastManager::Toast("第四条");
  EXPECT_FLOAT_EQ(ToastAlpha(), 1);
  EXPECT_TRUE(ToastVisible());
}

TEST_F(OverlayTest, ToastPillFollowsItsTextAndNeverTakesTaps) {
  ToastManager::Toast("短");
  // The width is copied out before the next toast, because both toasts resize the same panel.
  const float shortWidth = toast->toastPanel->rectTransform()->sizeDelta().x;
  ToastManager::Toast("切换词书失败！错误原因:Error: ConnectionError, HTTP Status Code: 0, Error: Couldn't connect");
  const float longWidth = toast->toastPanel->rectTransform()->sizeDelta().x;
  EXPECT_GT(longWidth, shortWidth + 300);
  EXPECT_LE(longWidth, 1900) << "long texts wrap instead of leaving the screen";

  int clicks = 0;
  driver.Find("sceneButton")->GetComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
  // The tap lands on the pill itself, with the button beneath it at that point.
  driver.Tap(toast->toastPanel.get());
  EXPECT_EQ(clicks, 1) << "a toast lets taps through";
}

TEST_F(OverlayTest, LoadingOverlaySpinsClockwiseAndBlocksTaps) {
  int clicks = 0;
  driver.Find("sceneButton")->GetComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
  EXPECT_FALSE(loading->loadingPanel->activeInHierarchy()) << "starts hidden";

  LoadingManager::ShowLoading();
  // The second call shows that Shows are not counted: the single HideLoading below must still end
  // them.
  LoadingManager::ShowLoading();
  EXPECT_TRUE(loading->isRotating);
  driver.Advance(0.5);
  const float angle = loading->loadingImage->transform()->localEulerAngles().z;
  // Half a second at -100 degrees per second gives -50. Adding 360 before fmod turns both -50 and
  // 310 into 310, so either way of reporting the angle passes. The tolerance of 3 degrees is worth
  // 0.03 s of frame time.
  EXPECT_NEAR(std::fmod(angle + 360.0f, 360.0f), 310, 3) << "-100 degrees per second";
  driver.Tap(driver.Find("sceneButton"));
  EXPECT_EQ(clicks, 0) << "the overlay swallows taps";

  LoadingManager::HideLoading();  // one Hide ends both Shows
  EXPECT_FALSE(loading->loadingPanel->activeInHierarchy());
  EXPECT_FALSE(loading->isRotating);
  // Hiding also turns the image back to 0, so the next Show starts from the same angle.
  EXPECT_NEAR(loading->loadingImage->transform()->localEulerAngles().z, 0, 1e-3);
  driver.Tap(driver.Find("sceneButton"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(OverlayTest, OneInstanceEachSurvivingSceneLoads) {
  ToastManager* secondToast = ScenesScripts::Public::CreateToastOverlay();
  LoadingManager* secondLoading = ScenesScripts::Public::CreateLoadingOverlay();
  EXPECT_EQ(ToastManager::Instance, toast);
  EXPECT_EQ(LoadingManager::Instance, loading);
  // The refs must be taken before the frame runs. They turn null when their object is destroyed,
  // while the plain pointers would dangle.
  engine::Ref<ToastManager> secondToastRef(secondToast);
  engine::Ref<LoadingManager> secondLoadingRef(secondLoading);
  driver.Step();
  EXPECT_FALSE(secondToastRef) << "a later copy removes itself";
  EXPECT_FALSE(secondLoadingRef);

  ToastManager::Toast("换场景也在");
  engine::SceneManager::LoadScene("OtherScene");
  driver.Step();
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "OtherScene");
  EXPECT_EQ(ToastManager::Instance, toast);
  EXPECT_TRUE(ToastVisible()) << "the toast routine lives on the persistent overlay";
  // 2.6 s is past the toast's whole 2.5 s, so the routine not only survived the load but also ran
  // to its end.
  driver.Advance(2.6);
  EXPECT_FALSE(ToastVisible());
}

}  // namespace
