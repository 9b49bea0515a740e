// The small shared widgets: toggle wrapper, countdown bar, answered-questions counter,
// legal footer and camera fit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/canvas.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "engine/testing/headless_driver.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "shell/panels/bottom_protocol_num_script.h"
#include "shell/panels/camera_width_height_controller.h"
#include "shell/panels/game_question_answer_progress_set_controller.h"
#include "shell/panels/my_toggle_controller.h"
#include "shell/panels/progress_bar_controller.h"

namespace {

using engine::testing::HeadlessDriver;
using namespace ScenesScripts::Public;

// Makes a new canvas at each call; the widget under test is built beneath it.
engine::GameObject* Canvas() {
  engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::CanvasScaler>();
  return canvas;
}

// ---- toggle wrapper ----

struct ToggleFixture {
  MyToggleController* controller = nullptr;
  engine::Toggle* toggle = nullptr;
  engine::Image* image = nullptr;
  engine::Text* label = nullptr;
};

// The two colours differ, so the label alone can tell the on state from the off state.
const engine::Color kOnColor = engine::Color::FromBytes(255, 255, 255);
const engine::Color kOffColor = engine::Color::FromBytes(48, 56, 120);

ToggleFixture MakeToggle(bool startsOn) {
  // The scope stays open until the function returns, so it covers the field assignments that
  // follow AddComponent as well.
  engine::BuildScope scope;
  ToggleFixture f;
  engine::GameObject* obj = engine::GameObject::CreateUI("effectSoundToggle", Canvas());
  obj->rectTransform()->SetSizeDelta({400, 150});
  f.image = obj->AddComponent<engine::Image>();
  f.toggle = obj->AddComponent<engine::Toggle>();
  // Set before the controller is added, so the controller finds the starting state already in
  // place.
  f.toggle->SetIsOnWithoutNotify(startsOn);
  engine::GameObject* text = engine::GameObject::CreateUI("toggleText", obj);
  f.label = text->AddComponent<engine::Text>();
  // The label lies inside the toggle and takes no hits, which leaves taps to the toggle object.
  f.label->SetRaycastTarget(false);
  f.controller = obj->AddComponent<MyToggleController>();
  f.controller->toggle = f.toggle;
  f.controller->toggleImage = f.image;
  f.controller->selectedSprite = engine::Resources::LoadSprite("Images/Dialogs/dot_active");
  f.controller->unSelectedSprite = engine::Resources::LoadSprite("Images/Dialogs/dot_inactive");
  f.controller->toggleText = f.label;
  f.controller->selectedColor = kOnColor;
  f.controller->unSelectedColor = kOffColor;
  return f;
}

// Picture and label colour must both match. A look that changed only halfway is neither on nor
// off, so LooksOff is not simply the opposite of this.
bool LooksOn(const ToggleFixture& f) {
  return f.image->sprite() == f.controller->selectedSprite && f.label->color() == kOnColor;
}
bool LooksOff(const ToggleFixture& f) {
  return f.image->sprite() == f.controller->unSelectedSprite && f.label->color() == kOffColor;
}

TEST(MyToggleControllerTest, SetToggleChangesStateAndLookSilentlyAndUserTapsReportAfterTheLook) {
  HeadlessDriver driver;
  ToggleFixture f = MakeToggle(true);
  driver.Step();
  EXPECT_TRUE(LooksOn(f)) << "the state at creation is applied";

  std::vector<bool> reported;
  bool lookMatchedWhenReported = false;
  // The look is compared at the moment of the report. A controller that reported first and
  // repainted afterwards would leave lookMatchedWhenReported false.
  f.controller->onToggleCallback = [&](bool isOn) {
    reported.push_back(isOn);
    lookMatchedWhenReported = isOn ? LooksOn(f) : LooksOff(f);
  };
  // The run includes a repeated state and ends on false, so the first tap below must switch the
  // toggle on.
  f.controller->SetToggle(false);
  f.controller->SetToggle(false);
  f.controller->SetToggle(true);
  f.controller->SetToggle(false);
  EXPECT_FALSE(f.toggle->isOn());
  EXPECT_TRUE(LooksOff(f));
  EXPECT_TRUE(reported.empty()) << "setting the state never reports it";

  ASSERT_TRUE(driver.Tap(f.toggle->gameObject()));
  EXPECT_TRUE(f.toggle->isOn());
  EXPECT_EQ(reported, std::vector<bool>{true}) << "one report per tap, however often SetToggle ran";
  EXPECT_TRUE(lookMatchedWhenReported);
  ASSERT_TRUE(driver.Tap(f.toggle->gameObject()));
  EXPECT_EQ(reported, (std::vector<bool>{true, false}));
  EXPECT_TRUE(LooksOff(f));
}

TEST(MyToggleControllerTest, MissingPicturesAndTextAreSkipped) {
  HeadlessDriver driver;
  ToggleFixture f = MakeToggle(false);
  // Cleared after the build but before the first step. Only the selected picture is missing; the
  // unselected one stays set.
  f.controller->selectedSprite = {};
  f.controller->toggleText = nullptr;
  driver.Step();
  // Taken after the step, so it is the picture left by the starting state.
  const engine::Sprite before = f.image->sprite();
  f.controller->SetToggle(true);
  // The state still changes even though there is no picture or text to show it.
  EXPECT_TRUE(f.toggle->isOn());
  EXPECT_EQ(f.image->sprite(), before) << "no selected picture: the image keeps its picture";
}

// ---- countdown bar ----

class ProgressBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::BuildScope scope;
    engine::GameObject* obj = engine::GameObject::CreateUI("progressBar", Canvas());
    obj->rectTransform()->SetSizeDelta({300, 30});
    slider = obj->AddComponent<engine::Slider>();
    engine::GameObject* fill = engine::GameObject::CreateUI("Fill", obj);
    fill->rectTransform()->Stretch();
    fillImage = fill->AddComponent<engine::Image>();
    slider->fillRect = fill->rectTransform();
    // The controller gets no slider assigned here; it has to find the one on its own object.
    bar = obj->AddComponent<ProgressBarController>();
  }
  // Judged by the drawing alpha of the fill image, so it says nothing about whether the bar's
  // object is active.
  bool Visible() const { return fillImage->canvasAlpha() == 1; }

  HeadlessDriver driver;
  engine::Slider* slider = nullptr;
  engine::Image* fillImage = nullptr;
  ProgressBarController* bar = nullptr;
};

TEST_F(ProgressBarTest, CreatedFullThenRunsDownAndCallsTimeUpOnce) {
  driver.Step();
  EXPECT_EQ(bar->slider.get(), slider) << "takes the slider beside it";
  // 12 is the length the bar has before any StartProgress call.
  EXPECT_FLOAT_EQ(slider->maxValue(), 12);
  EXPECT_FLOAT_EQ(slider->value(), 12);

  int timeUps = 0;
  bar->StartProgress(3, [&] { ++timeUps; });
  EXPECT_TRUE(Visible());
  EXPECT_TRUE(bar->isRunning);
  EXPECT_FLOAT_EQ(slider->maxValue(), 3);
  EXPECT_FLOAT_EQ(slider->value(), 3);
  // Half of 3 seconds leaves 1.5. The tolerance of 0.05 allows for time moving in whole frames.
  driver.Advance(1.5);
  EXPECT_NEAR(slider->value(), 1.5f, 0.05f);
  EXPECT_EQ(timeUps, 0);
  // That makes 2.95 seconds, just short of the end; the next 0.1 brings it to 3.05 and past it.
  driver.Advance(1.45);
  EXPECT_EQ(timeUps, 0);
  driver.Advance(0.1);
  EXPECT_EQ(timeUps, 1);
  EXPECT_FALSE(bar->isRunning);
  EXPECT_FALSE(Visible()) << "hidden when stopped";
  // Stopping puts currentTime back to the full length and does not leave it at zero.
  EXPECT_FLOAT_EQ(bar->currentTime, 3);
  driver.Advance(5);
  EXPECT_EQ(timeUps, 1);
}

TEST_F(ProgressBarTest, RestartBeforeTheEndStartsFromFullWithoutTheOldCallback) {
  int first = 0, second = 0;
  bar->StartProgress(3, [&] { ++first; });
  driver.Advance(2);
  // The first countdown had one second left. Waiting 2.9 seconds more goes well past its old end,
  // so a callback that survived the restart would be counted; the second ends only 3 seconds after
  // this line.
  bar->StartProgress(3, [&] { ++second; });
  EXPECT_FLOAT_EQ(slider->value(), 3);
  driver.Advance(2.9);
  EXPECT_EQ(first + second, 0);
  driver.Advance(0.2);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(ProgressBarTest, StopCancelsAndAPausedGameHoldsTheBar) {
  int timeUps = 0;
  bar->StartProgress(2, [&] { ++timeUps; });
  // With the time scale at 0, five seconds of driver time take nothing off the 2 seconds.
  engine::Time::timeScale = 0;
  driver.Advance(5);
  EXPECT_FLOAT_EQ(slider->value(), 2);
  engine::Time::timeScale = 1;
  driver.Advance(1);
  // One second is still left here, and the wait below is long enough for a countdown that kept
  // running to fire.
  bar->StopProgress();
  EXPECT_FALSE(Visible());
  EXPECT_FLOAT_EQ(bar->currentTime, 2);
  driver.Advance(5);
  EXPECT_EQ(timeUps, 0);

  bar->StartProgress(2, [&] { ++timeUps; });
  // Called directly, OnTimeUp ends the countdown early: it reports once and stops the bar, so the
  // old end time brings no second call.
  bar->OnTimeUp();
  EXPECT_EQ(timeUps, 1);
  EXPECT_FALSE(bar->isRunning);
  driver.Advance(3);
  EXPECT_EQ(timeUps, 1) << "the countdown ended with OnTimeUp";
}

TEST_F(ProgressBarTest, TimeUpCallbackMayStartTheSameBarAgain) {
  int timeUps = 0;
  // The function has a name because it passes itself on to the next countdown. It is captured by
  // reference and so must outlive both runs.
  std::function<void()> nextTurn = [&] {
    // The first call raises timeUps to 1 and restarts the bar; the second raises it to 2 and lets
    // it end. The bar has to stop itself before calling back, or its own stop would end the
    // countdown just started here.
    if (++timeUps < 2) bar->StartProgress(1, nextTurn);
  };
  bar->StartProgress(1, nextTurn);
  driver.Advance(1.05);
  EXPECT_EQ(timeUps, 1);
  EXPECT_TRUE(bar->isRunning) << "the new countdown is not stopped by the old one's ending";
  EXPECT_TRUE(Visible());
  driver.Advance(1.05);
  EXPECT_EQ(timeUps, 2);
  EXPECT_FALSE(bar->isRunning);
}

// ---- answered-questions counter, footer, camera ----

TEST(AnsweredCounterTest, ShowsCurrentOverMaximum) {
  HeadlessDriver driver;
  engine::GameObject* obj = engine::GameObject::CreateUI("gameQuestionAnswerProgress", Canvas());
  auto* slider = obj->AddComponent<engine::Slider>();
  auto* text = engine::GameObject::CreateUI("sliderNumText", obj)->AddComponent<engine::Text>();
  auto* counter = obj->AddComponent<GameQuestionAnswerProgressSetController>();
  counter->slider = slider;
  counter->sliderNumText = text;
  // Instance is set as soon as the component is added, with no step in between.
  EXPECT_EQ(GameQuestionAnswerProgressSetController::Instance, counter);

  // Setting the maximum already writes the text, with a current count of 0.
  counter->SetMaxNum(10);
  EXPECT_EQ(text->text(), "0/10");
  EXPECT_FLOAT_EQ(slider->maxValue(), 10);
  counter->SetSliderNum(4);
  EXPECT_EQ(text->text(), "4/10");
  EXPECT_FLOAT_EQ(slider->value(), 4);
  counter->SetSliderNum(10);
  EXPECT_EQ(text->text(), "10/10");
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 1);
}

TEST(LegalFooterTest, ShowsFilingRegistrationAndVersion) {
  HeadlessDriver driver;
  // The version must be set before the script is added, because the text is expected right after
  // AddComponent, without a step. The script puts the v in front itself.
  engine::Platform::SetAppVersion("1.4.2");
  engine::GameObject* obj = engine::GameObject::CreateUI("bottomProtocolNumText", Canvas());
  auto* text = obj->AddComponent<engine::Text>();
  obj->AddComponent<BottomProtocolNumScript>();
  EXPECT_EQ(text->text(), "ICP备案号:" + BottomProtocolNumScript::IcpFilingNumber + "    软著认证号:" +
                              BottomProtocolNumScript::SoftwareRegistrationNumber + "    软件版本号:v1.4.2");
}

TEST(CameraFitTest, NarrowScreensSeeMoreHeightWideOnesKeepFive) {
  // The reference shape, about 2.164. Screens at least this wide keep size 5. Narrower ones get 5
  // * r / aspect, which keeps the visible width the same: 4:3 gives about 8.12 and a square screen
  // about 10.82.
  const float r = 2532.f / 1170.f;
  struct Case {
    float aspect, size;
  };
  for (const Case& c : std::vector<Case>{{r, 5}, {2.4f, 5}, {20.f / 9, 5}, {4.f / 3, 5 * r * 3 / 4}, {1, 5 * r}})
    EXPECT_NEAR(CameraWidthHeightController::OrthographicSizeFor(c.aspect, r), c.size, 1e-4) << c.aspect;

  engine::testing::DriverOptions options;
  // 1024 by 768 is 4:3, so the component on a real camera must arrive at the same size as that
  // case above.
  options.width = 1024;
  options.height = 768;
  HeadlessDriver driver(options);
  engine::GameObject* obj = engine::GameObject::Create("Main Camera");
  auto* camera = obj->AddComponent<engine::Camera>();
  obj->AddComponent<CameraWidthHeightController>();
  driver.Step();
  EXPECT_NEAR(camera->orthographicSize(), 5 * r * 0.75f, 1e-3);
}

}  // namespace
