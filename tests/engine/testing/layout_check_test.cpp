// The layout check against small screens built to be broken in one way each, and the
// same screens made right; then the script command that runs it.
#include "engine/testing/layout_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/canvas.h"
#include "engine/core/rect_transform.h"
#include "engine/core/screen.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/testing/headless_driver.h"
#include "engine/testing/script_runner.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine::test {
namespace {

using engine::testing::CheckLayout;
using engine::testing::HeadlessDriver;
using engine::testing::LayoutProblem;
using Kind = LayoutProblem::Kind;

GameObject* Box(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
  GameObject* o = GameObject::CreateUI(name, parent);
  o->rectTransform()->SetSizeDelta(size);
  o->rectTransform()->SetAnchoredPosition(pos);
  return o;
}

// At the default size of 60 an ideograph is about 60 units wide, which the widths and line counts
// in the cases below build on.
Text* Label(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, const std::string& s, int fontSize = 60) {
  auto* t = Box(name, parent, pos, size)->AddComponent<Text>();
  t->SetText(s);
  t->SetFontSize(fontSize);
  return t;
}

void Picture(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
  Box(name, parent, pos, size)->AddComponent<Image>()->SetColor(Color::FromBytes(255, 220, 120));
}

// Problem descriptions give the path from the root, so the name set here is the "Canvas/" that the
// expected texts start with.
GameObject* Screen() {
  GameObject* canvas = GameObject::CreateUI("Canvas");
  canvas->AddComponent<CanvasScaler>();
  canvas->AddComponent<Canvas>();
  return canvas;
}

// kind and named are compared only when broken is set. A sound row must give no problem of
// whatever kind, so its kind only shows what it is the counterpart of.
struct Case {
  const char* what;
  std::function<void(GameObject*)> build;
  bool broken;
  Kind kind;
  const char* named;  // in the description: the object and its text
};
// GoogleTest finds this through the namespace of Case, so it must stay beside the type; otherwise
// a failure would print the raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

const Case kCases[] = {
    {"labels side by side", [](GameObject* c) {
       // Positions 800 apart and widths of 600 leave a gap of 200 between the boxes.
       Label("title", c, {-400, 0}, {600, 100}, "我的单词");
       Label("count", c, {400, 0}, {600, 100}, "共12个");
     }, false, Kind::Overlap, ""},
    {"two labels in one place", [](GameObject* c) {
       // A shift of 60 leaves 540 units of the two boxes in common, so the texts run into each
       // other.
       Label("title", c, {0, 0}, {600, 100}, "我的单词");
       Label("nickname", c, {60, 0}, {600, 100}, "小星星");
     }, true, Kind::Overlap, "Canvas/title \"我的单词\" and Canvas/nickname \"小星星\""},
    {"a card laid over a label", [](GameObject* c) {
       // Later siblings are drawn on top, so the card hides the first label completely and only
       // the second is read. A text hidden as a whole is no problem, unlike the partly hidden one
       // in the next case.
       Label("under", c, {0, 0}, {600, 100}, "下面的字");
       Picture("card", c, {0, 0}, {700, 200});
       Label("over", c, {0, 0}, {600, 100}, "上面的字");
     }, false, Kind::Overlap, ""},
    {"a padlock over a word count", [](GameObject* c) {
       // The text is about 300 units wide, four full-width characters and two digits, so the
       // 150-wide picture hides only part of it.
       Label("wordCount", c, {0, 0}, {600, 100}, "单词量：12");
       Picture("lock", c, {0, 0}, {150, 150});
     }, true, Kind::Covered, "covered: Canvas/wordCount \"单词量：12\" by Canvas/lock"},
    {"lines cut off by a short box", [](GameObject* c) {
       // Five ideographs fit in 300 units, so the text takes three lines: four characters, then
       // five, then two. A height of 80 holds one of them, which leaves 2 hidden.
       Label("unitName", c, {0, 0}, {300, 80}, "第一单元 你假期去哪里了");
     }, true, Kind::ClippedByBox, "Canvas/unitName \"第一单元 你假期去哪里了\" (2 line(s) hidden)"},
    {"the same box with best fit", [](GameObject* c) {
       // Best fit may shrink the font down to 12, where all of the text fits the same box.
       Label("unitName", c, {0, 0}, {300, 80}, "第一单元 你假期去哪里了")->SetBestFit(true, 12);
     }, false, Kind::ClippedByBox, ""},
    {"a line running past its box", [](GameObject* c) {
       // Seven full-width characters take at least 420 units. With wrapping off they stay on one
       // line and pass the edge of the 300-wide box.
       Text* t = Label("meaning", c, {0, 0}, {300, 100}, "名词 假期；休假");
       t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
     }, true, Kind::ClippedByBox, "past its right edge"},
    {"a word broken across lines", [](GameObject* c) {
       // Six letters at size 60 are wider than 120 and offer no blank to break at. With vertical
       // overflow allowed no line is hidden, so the split is the only problem.
       Text* t = Label("word", c, {0, 0}, {120, 400}, "anyone");
       t->SetVerticalOverflow(VerticalWrapMode::Overflow);
     }, true, Kind::ClippedByBox, "Canvas/word \"anyone\" (a word split across lines)"},
    {"a label past the screen's edge", [](GameObject* c) {
       // The box is wide enough for the text, so only the screen's edge can cut it.
       Label("timer", c, {1350, 0}, {300, 100}, "00:30");
     }, true, Kind::ClippedByScreen, "Canvas/timer \"00:30\" (runs off the screen)"},
};

class LayoutCheckTest : public ::testing::TestWithParam<Case> {
 protected:
  // Each case gets a driver of its own, made before its screen is built.
  HeadlessDriver driver;
};

TEST_P(LayoutCheckTest, FindsWhatIsBrokenAndNothingElse) {
  const Case& c = GetParam();
  c.build(Screen());
  // The check reads the screen as laid out, so a frame has to run after the objects are made.
  driver.Step();
  const auto problems = CheckLayout();
  if (!c.broken) {
    EXPECT_TRUE(problems.empty()) << c.what << ":\n" << engine::testing::Describe(problems);
    return;
  }
  // Exactly one problem is wanted, so a fault reported twice or under a second kind fails too.
  ASSERT_EQ(problems.size(), 1u) << c.what << ":\n" << engine::testing::Describe(problems);
  EXPECT_EQ(problems[0].kind, c.kind) << c.what;
  EXPECT_NE(engine::testing::Describe(problems[0]).find(c.named), std::string::npos)
      << c.what << ": " << engine::testing::Describe(problems[0]);
}

// The cases are numbered because their descriptions contain blanks, which a test name cannot have.
INSTANTIATE_TEST_SUITE_P(Cases, LayoutCheckTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return "case" + std::to_string(info.index); });

// The canvas keeps out of the insets; an item placed past the canvas's edge reaches in.
TEST(LayoutCheckSafeAreaTest, TextsAndButtonsStayOutOfTheInsets) {
  HeadlessDriver driver;
  Platform::SetSafeAreaInsets({90, 0, 90, 40});
  GameObject* canvas = Screen();
  GameObject* inside = Box("backButton", canvas, {-1000, 0}, {150, 150});
  inside->AddComponent<Image>();
  inside->AddComponent<Button>();
  Label("title", canvas, {0, 400}, {800, 100}, "设置");
  driver.Step();
  EXPECT_TRUE(CheckLayout().empty()) << engine::testing::Describe(CheckLayout());

  inside->rectTransform()->SetAnchoredPosition({-1300, 0});  // past the canvas's left edge
  driver.Step();
  const auto problems = CheckLayout();
  // The title has not moved, so only the button may be reported.
  ASSERT_EQ(problems.size(), 1u) << engine::testing::Describe(problems);
  EXPECT_EQ(problems[0].kind, Kind::InSafeArea);
  EXPECT_EQ(problems[0].object, "Canvas/backButton");
  // The insets are set on Platform, not on the driver, so they have to be put back by hand.
  Platform::ResetForTests();
}

// A world-space canvas (1 unit = 100 canvas units) as the camera shows it: a text its box
// cuts is found, one the world carries past the screen's edge is not.
TEST(LayoutCheckWorldSpaceTest, TextsOnAWorldCanvasAreReadThroughTheCamera) {
  HeadlessDriver driver;
  driver.Resize(2532, 1170);
  GameObject* world = GameObject::CreateUI("WorldCard");
  world->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
  world->rectTransform()->SetSizeDelta({1000, 1000});
  // 1000 canvas units become 10 world units.
  world->rectTransform()->SetLocalScale({0.01f, 0.01f, 1});
  // The same text and box as in the short-box case above, so again two lines are hidden.
  Label("meaning", world, {0, 0}, {300, 80}, "第一单元 你假期去哪里了");
  Label("word", world, {0, 300}, {600, 100}, "refrigerator");
  driver.Step();
  EXPECT_TRUE(CheckLayout().empty()) << "no camera shows the world:\n" << engine::testing::Describe(CheckLayout());

  GameObject* eye = GameObject::Create("Main Camera");
  // A point at world x appears (x - camera x) * pixelsPerUnit pixels right of the screen's middle.
  // With the camera half a screen width to the left, x = 0 lands 2532 / 2 = 1266 pixels to the
  // right, which is the edge.
  auto* camera = eye->AddComponent<Camera>();
  // The screen's right edge runs through the middle of both texts.
  eye->transform()->SetPosition({-0.5f * static_cast<float>(engine::Screen::width) / camera->pixelsPerUnit(), 0, 0});
  driver.Step();
  const auto problems = CheckLayout();
  // Both texts now cross the screen's edge, yet only "meaning" is reported, for its box; "word"
  // fits its own.
  ASSERT_EQ(problems.size(), 1u) << engine::testing::Describe(problems);
  EXPECT_EQ(problems[0].kind, Kind::ClippedByBox);
  EXPECT_EQ(engine::testing::Describe(problems[0]), "clipped by its box: WorldCard/meaning \"第一单元 你假期去哪里了\" (2 line(s) hidden)");
}

TEST(LayoutCheckScriptTest, TheScriptCommandNamesTheClashingTexts) {
  HeadlessDriver driver;
  GameObject* canvas = Screen();
  Label("title", canvas, {0, 0}, {600, 100}, "我的单词");
  driver.Step();
  // The command has to pass on a sound screen first, or the failure below would prove little.
  auto ok = engine::testing::RunScript(driver, "check-layout\n", "shapes.txt");
  EXPECT_TRUE(ok.ok) << ok.message;

  Label("nickname", canvas, {60, 0}, {600, 100}, "小星星");
  // The wait runs frames that lay out the new label. It also puts the command on the second line,
  // so the reported line is tested with something other than 1.
  auto broken = engine::testing::RunScript(driver, "wait 0.1\ncheck-layout\n", "shapes.txt");
  ASSERT_FALSE(broken.ok);
  EXPECT_EQ(broken.line, 2);
  EXPECT_NE(broken.message.find("Canvas/title \"我的单词\" and Canvas/nickname \"小星星\""), std::string::npos)
      << broken.message;
}

}  // namespace
}  // namespace engine::test
