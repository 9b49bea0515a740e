// The driver against the real widgets: taps reach a Button through its label, typing
// reaches an InputField, and screenshots come from the renderer.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/canvas.h"
#include "engine/core/rect_transform.h"
#include "engine/testing/headless_driver.h"
#include "engine/testing/script_runner.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace engine::test {
namespace {

using engine::testing::HeadlessDriver;

// pos is relative to the parent with y growing upwards: in SetUp the button at -300 lies below the
// field at 100.
GameObject* Rect(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
  GameObject* o = GameObject::CreateUI(name, parent);
  o->rectTransform()->SetSizeDelta(size);
  o->rectTransform()->SetAnchoredPosition(pos);
  return o;
}

// The text is stretched over its parent, so a tap at the middle of the label is also a tap at the
// middle of the button or field that holds it.
Text* Label(GameObject* parent, const std::string& s) {
  GameObject* o = GameObject::CreateUI("Text", parent);
  o->rectTransform()->Stretch();
  auto* t = o->AddComponent<Text>();
  t->SetText(s);
  t->SetFontSize(60);
  return t;
}

// Builds its widgets straight on a canvas, with no scene registered. The click listener captures
// the fixture and counts into clicks, and field is kept so a test can compare the widget's own
// text with what the driver reports.
class RealWidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<CanvasScaler>();
    canvas->AddComponent<Canvas>();
    GameObject* start = Rect("startButton", canvas, {0, -300}, {500, 150});
    start->AddComponent<Image>()->SetColor(Color::FromBytes(255, 180, 60));
    start->AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
    Label(start, "开始");
    GameObject* fieldObj = Rect("nickNameInput", canvas, {0, 100}, {900, 150});
    fieldObj->AddComponent<Image>();
    field = fieldObj->AddComponent<InputField>();
    // The field shows its content through this child Text, which starts out empty.
    field->textComponent = Label(fieldObj, "");
    driver.Step();
  }
  HeadlessDriver driver;
  InputField* field = nullptr;
  int clicks = 0;
};

TEST_F(RealWidgetsTest, TapTypeAndScreenshotThroughTheRealWidgets) {
  ASSERT_TRUE(driver.Tap(driver.FindByText("开始")));
  // Exactly one: a tap delivered twice would fail here too.
  EXPECT_EQ(clicks, 1);
  ASSERT_TRUE(driver.TypeText(driver.FindByName("nickNameInput"), "小明"));
  EXPECT_EQ(field->text(), "小明");
  auto texts = driver.VisibleTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "小明"), texts.end());
  // This is gtest's TempDir function, whose result ends in a separator, so the file name is
  // appended directly.
  std::string path = ::testing::TempDir() + "wordtrail_driver_shot.png";
  // A picture left by an earlier run would otherwise satisfy the exists check below.
  std::filesystem::remove(path);
  // The script runs on the same driver, so its second line sees the name typed above. The last
  // argument is the script name used in messages.
  auto r = engine::testing::RunScript(driver, "screenshot " + path + "\nexpect-text \"小明\"\n", "shot.txt");
  EXPECT_TRUE(r.ok) << r.message;
  ASSERT_TRUE(std::filesystem::exists(path));
  // A low floor that rules out an empty or cut-off picture without fixing its exact content.
  EXPECT_GT(std::filesystem::file_size(path), 1000u);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace engine::test
