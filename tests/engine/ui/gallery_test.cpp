/*
 * Loads the gallery scene for each test and looks at it as a user would: its texts, its joystick
 * and its picture. SetUp starts collecting log lines before the scene loads, so that trouble while
 * building it is caught, and then runs three frames to let it settle. The tests find objects by
 * name, send mouse events at their centres and read the result back from the text shown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/gallery_scene.h"
#include "engine/ui/text.h"
#include "tests/client/screenshot_folder.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::test {
namespace {

class GalleryTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The sink captures this fixture, so TearDown must remove it before the fixture is destroyed.
    // Lines above or below Info are kept as problems.
    sink = Log::AddSink([this](LogLevel level, std::string_view line) {
      if (level != LogLevel::Info) problems.emplace_back(line);
    });
    RegisterGalleryScene();
    SceneManager::LoadScene(kGallerySceneName);
    Frames(3);
  }
  void TearDown() override {
    Log::RemoveSink(sink);
    UiTest::TearDown();
  }
  std::vector<std::string> problems;
  int sink = 0;
};

TEST_F(GalleryTest, BuildsWithAllArtAndShowsEveryKindOfText) {
  EXPECT_EQ(SceneManager::GetActiveSceneName(), kGallerySceneName);
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  std::vector<std::string> shown;
  for (GameObject* root : GameObject::Roots())
    for (Text* t : root->GetComponentsInChildren<Text>()) shown.push_back(t->VisibleText());
  for (const char* want : {"你好，世界！我们一起学单词。", "hello /həˈloʊ/   apple /ˈæpəl/", "开始学习 Start", "请输入昵称 Nickname"}) {
    EXPECT_NE(std::find(shown.begin(), shown.end(), want), shown.end()) << want;
  }
  // A world-space label's rect is in world units, so it can size a collider.
  GameObject* ball = GameObject::FindGlobal("WordBallPrefab");
  ASSERT_NE(ball, nullptr);
  const Rect r = ball->Find("wordCanvas")->rectTransform()->worldRect();
  EXPECT_NEAR(r.width, 1.4f, 1e-3f);
  EXPECT_NEAR(r.height, 0.7f, 1e-3f);
  ASSERT_NE(Camera::main(), nullptr);
  EXPECT_EQ(Camera::main()->orthographicSize(), 5);
}

TEST_F(GalleryTest, JoystickReadoutFollowsADragAndReturnsToZero) {
  GameObject* stick = GameObject::FindGlobal("joystickObject");
  Text* readout = GameObject::FindGlobal("joystickText")->GetComponent<Text>();
  ASSERT_NE(stick, nullptr);
  EXPECT_EQ(readout->VisibleText(), "摇杆 Joystick\nx 0.0  y 0.0");
  const Vec2 centre = Centre(stick);
  // Half the width takes the drag from the centre to the rim, which must read as full deflection,
  // 1.0.
  const float radius = stick->rectTransform()->worldRect().width / 2;
  Mouse(SDL_MOUSEBUTTONDOWN, centre);
  Mouse(SDL_MOUSEMOTION, centre + Vec2{radius, 0});
  Frame();
  EXPECT_EQ(readout->VisibleText(), "摇杆 Joystick\nx 1.0  y 0.0");
  Mouse(SDL_MOUSEBUTTONUP, centre + Vec2{radius, 0});
  Frame();
  EXPECT_EQ(readout->VisibleText(), "摇杆 Joystick\nx 0.0  y 0.0");
}

TEST_F(GalleryTest, ScreenshotAtTheReferenceWindowSize) {
  const std::string path = (client_test::ScreenshotFolder() / "engine_gallery.png").string();
  // Without this, a picture left by an earlier run could satisfy the size check.
  std::filesystem::remove(path);
  ASSERT_TRUE(RenderSystem::SaveScreenshot(path));
  EXPECT_GT(std::filesystem::file_size(path), 10000u);
  // A static gallery does not redraw.
  Frame();
  // LastFrameIdle judges this second frame, after one frame has followed the screenshot.
  Frame();
  EXPECT_TRUE(MainLoop::LastFrameIdle());
}

}  // namespace
}  // namespace engine::test
