// Small tappable items take taps over at least the minimum touch size, where nothing
// tappable lies and nothing drawn above covers them.
#include <gtest/gtest.h>

#include "engine/core/canvas.h"
#include "tests/engine/input/input_fixture.h"

namespace engine::test {
namespace {

using Log = std::vector<std::string>;

// Hit by taps but takes none (a screen's background picture).
class Backdrop : public Component, public IRaycastTarget {
 public:
  std::vector<std::string>* log = nullptr;
  bool raycastTarget() const override { return true; }
  bool HitTest(Vec2 p) const override { return RectContainsWorldPoint(rectTransform(), p); }
};

TEST_F(InputTest, SmallButtonsTakeTapsAroundThemUpToTheTouchMinimum) {
  GameObject* canvas = MakeCanvas("Canvas");  // unscaled: the minimum is 132 px
  MakeTarget<Backdrop>("background", canvas, {0, 0, 1000, 500});
  MakeTarget("small", canvas, {100, 100, 40, 40});      // grows to 46 px around
  MakeTarget("neighbour", canvas, {200, 100, 40, 40});  // 60 px to its right
  MakeTarget("big", canvas, {500, 100, 300, 200});      // already large enough
  MakeTarget<Backdrop>("dialogMask", canvas, {0, 300, 400, 200});
  MakeTarget("covered", canvas, {340, 250, 40, 40});    // drawn after the mask: above it
  Frame();
  struct Case {
    Vec2 point;
    const char* hit;
  } cases[] = {
      {{120, 120}, "small"},       // on it
      {{120, 180}, "small"},       // 40 px above its edge
      {{120, 190}, "background"},  // past the grown area
      {{160, 120}, "small"},       // in both grown areas, nearer the small one
      {{185, 120}, "neighbour"},   // nearer the neighbour
      {{495, 150}, "background"},  // big buttons do not grow
      {{360, 310}, "covered"},     // a button above the mask grows over it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.point.x << "," << c.point.y);
    RaycastResult r = Raycast(c.point);
    ASSERT_NE(r.gameObject, nullptr);
    EXPECT_EQ(r.gameObject->name, c.hit);
  }
  // A grown tap is a real click, and a button under a later picture does not grow into it.
  Tap({120, 180});
  EXPECT_EQ((Log{"small.down", "small.up", "small.click"}), log);
  MakeTarget<Backdrop>("panel", canvas, {0, 150, 300, 100});
  Frame();
  EXPECT_EQ(Raycast({120, 180}).gameObject->name, "panel");
}

}  // namespace
}  // namespace engine::test
