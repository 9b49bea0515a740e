/*
 * Builds small UI trees and compares local rects, world corners and canvas scaling with fixed
 * numbers. The layout tests start from a 400 x 300 parent spanning -200..200 by -150..150, which
 * makes results easy to work out: a size is the anchor span plus sizeDelta, and a position is the
 * anchor point picked by the pivot plus anchoredPosition. Getters are read straight after setters
 * with no frame run between them, so a change has to show at once. The canvas test writes the
 * static Screen fields and, after its first layout, calls UpdateRootCanvases to apply them.
 */
#include <gtest/gtest.h>

#include "engine/core/canvas.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/screen.h"
#include "tests/engine/core/engine_fixture.h"

namespace engine::test {
namespace {

void ExpectVec(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

class RectTransformTest : public EngineTest {
 protected:
  // A 400 x 300 parent centred on the world origin.
  RectTransform* Parent() {
    auto* rt = GameObject::CreateUI("parent")->rectTransform();
    rt->SetSizeDelta({400, 300});
    return rt;
  }
  // A new child keeps its default anchors and pivot, which put its origin at the parent's centre;
  // the nesting test relies on this.
  RectTransform* Child(RectTransform* parent) {
    return GameObject::CreateUI("child", parent->gameObject())->rectTransform();
  }
};

struct LayoutCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
  // Measured from the pivot, so a top-left pivot with a 100 x 50 size gives y = -50.
  Rect rect;            // expected local rect
  Vec3 localPosition;   // expected
  Vec3 bottomLeft;      // expected world corner 0
};

TEST_F(RectTransformTest, PlacesRectsAgainstTheParentRect) {
  // In the last case the anchors span the parent's right edge: x = 200, y from -150 to 150. The
  // size is 0 + 60 by 300 - 100 = 200. Pivot (1, 0) picks the anchor point (200, -150), and adding
  // (-5, 50) gives (195, -100). The rect reaches 60 to the left of its pivot, so corner 0 lies at
  // x = 135.
  const LayoutCase cases[] = {
      {"stretch with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0},
       {-190, -130, 380, 260}, {0, 0, 0}, {-190, -130, 0}},
      {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -10},
       {0, -50, 100, 50}, {-190, 140, 0}, {-190, 90, 0}},
      {"horizontal stretch, off-centre", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-100, 80}, {20, 0},
       {-150, -40, 300, 80}, {20, 0, 0}, {-130, -40, 0}},
      {"right edge, pivot right-bottom", {1, 0}, {1, 1}, {1, 0}, {60, -100}, {-5, 50},
       {-60, 0, 60, 200}, {195, -100, 0}, {135, -100, 0}},
  };
  for (const auto& c : cases) {
    // All cases share the same assertion lines, so the trace is what tells which one failed.
    SCOPED_TRACE(c.name);
    RectTransform* rt = Child(Parent());
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchoredPosition);
    Rect r = rt->rect();
    EXPECT_NEAR(r.x, c.rect.x, 1e-3f);
    EXPECT_NEAR(r.y, c.rect.y, 1e-3f);
    EXPECT_NEAR(r.width, c.rect.width, 1e-3f);
    EXPECT_NEAR(r.height, c.rect.height, 1e-3f);
    ExpectVec(rt->localPosition(), c.localPosition);
    ExpectVec(rt->GetWorldCorners()[0], c.bottomLeft);
  }
}

TEST_F(RectTransformTest, OffsetsAndParentResizeKeepAnchoredMeaning) {
  RectTransform* parent = Parent();
  RectTransform* rt = Child(parent);
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetOffsetMin({10, 20});
  rt->SetOffsetMax({-30, -40});
  // sizeDelta is offsetMax - offsetMin: (-30 - 10, -40 - 20). The anchored position is offsetMin
  // plus pivot times sizeDelta: 10 - 20 = -10 and 20 - 30 = -10.
  EXPECT_EQ(rt->sizeDelta(), Vec2(-40, -60));
  EXPECT_EQ(rt->anchoredPosition(), Vec2(-10, -10));
  EXPECT_EQ(rt->offsetMin(), Vec2(10, 20));
  EXPECT_EQ(rt->offsetMax(), Vec2(-30, -40));
  EXPECT_NEAR(rt->rect().width, 360, 1e-3f);
  // The parent grows: the stretched child follows, its cached rect is refreshed.
  parent->SetSizeDelta({800, 300});
  EXPECT_NEAR(rt->rect().width, 760, 1e-3f);
  // The margins hold while the parent widens: left is -400 + 10 and bottom is -150 + 20.
  ExpectVec(rt->GetWorldCorners()[0], {-390, -130, 0});
  // Setting a local position writes the anchored position back.
  rt->SetLocalPosition({5, 6, 0});
  EXPECT_EQ(rt->anchoredPosition(), Vec2(5, 6));  // anchors centre on the parent's centre
}

TEST_F(RectTransformTest, NestedScaleAndRotationComposeIntoWorldPlacement) {
  RectTransform* a = Parent();
  a->SetAnchoredPosition({100, 50});
  a->SetLocalScale({2, 2, 1});
  RectTransform* b = Child(a);
  b->SetAnchoredPosition({10, 5});
  b->SetLocalRotation(Quaternion::EulerZ(90));
  RectTransform* c = Child(b);
  c->SetSizeDelta({20, 10});
  c->SetAnchoredPosition({10, 0});
  // The parent's scale applies to the child's offset too: 100 + 2 * 10 and 50 + 2 * 5.
  ExpectVec(b->position(), {120, 60, 0});
  // c sits 10 units along b's x axis, which points up after the turn, scaled by 2.
  ExpectVec(c->position(), {120, 80, 0});
  auto corners = c->GetWorldCorners();
  // c's 20 x 10 rect, turned 90 degrees and doubled: 20 wide (x) by 40 tall (y).
  Rect world = c->worldRect();
  EXPECT_NEAR(world.width, 20, 1e-3f);
  EXPECT_NEAR(world.height, 40, 1e-3f);
  // Corner 0 follows the rect's own bottom left, not the lowest left point in the world: (-10, -5)
  // turns to (5, -10), doubles to (10, -20) and lands at (130, 60).
  ExpectVec(corners[0], {130, 60, 0});
  EXPECT_NEAR(c->rotation().eulerZ(), 90, 1e-3f);
  EXPECT_NEAR(c->lossyScale().x, 2, 1e-6f);
  // Re-parenting with worldPositionStays keeps the world placement.
  c->SetParent(nullptr, true);
  ExpectVec(c->position(), {120, 80, 0});
  // With no parent left to supply the factor 2, the height stays 40 only if the scale moved into c
  // itself.
  EXPECT_NEAR(c->worldRect().height, 40, 1e-3f);
}

TEST_F(RectTransformTest, ScaledCanvasMapsReferenceUnitsToScreenPixels) {
  Screen::width = 1266;
  Screen::height = 585;
  GameObject* canvasObj = GameObject::CreateUI("Canvas");
  auto* scaler = canvasObj->AddComponent<CanvasScaler>();
  auto* canvas = canvasObj->AddComponent<Canvas>();
  // Both axes agree here, 1266 / 2532 and 585 / 1170, so the match mode does not matter yet.
  EXPECT_NEAR(canvas->scaleFactor(), 0.5f, 1e-6f);
  EXPECT_NEAR(canvasObj->rectTransform()->rect().width, 2532, 1e-2f);
  RectTransform* full = GameObject::CreateUI("full", canvasObj)->rectTransform();
  full->Stretch();
  Rect r = full->worldRect();
  EXPECT_NEAR(r.x, 0, 1e-3f);
  EXPECT_NEAR(r.y, 0, 1e-3f);
  EXPECT_NEAR(r.width, 1266, 1e-2f);
  EXPECT_NEAR(r.height, 585, 1e-2f);
  // A screen twice as tall (narrow phone): match height scales by height alone ...
  Screen::width = 1170;
  Screen::height = 2340;
  scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
  Canvas::UpdateRootCanvases();
  EXPECT_NEAR(canvas->scaleFactor(), 2.0f, 1e-5f);
  EXPECT_NEAR(full->worldRect().height, 2340, 1e-2f);
  // ... while expanding keeps the whole reference width on screen and grows the height.
  scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
  Canvas::UpdateRootCanvases();
  // Expand takes the smaller of the two ratios, 1170 / 2532 (about 0.46) against 2340 / 1170 = 2;
  // the canvas height then becomes 5064 units.
  EXPECT_NEAR(canvas->scaleFactor(), 1170.f / 2532, 1e-5f);
  EXPECT_NEAR(canvasObj->rectTransform()->rect().width, 2532, 1e-2f);
  EXPECT_NEAR(canvasObj->rectTransform()->rect().height, 2340 * 2532.f / 1170, 1);
  // Safe-area insets: the canvas keeps to the rest of the screen.
  Screen::width = 2532;
  Screen::height = 1170;
  // The last inset is the bottom one: the lower edge rises to 60 while the upper edge stays at
  // 1170.
  Screen::safeArea = {132, 0, 132, 60};
  Canvas::UpdateRootCanvases();
  EXPECT_NEAR(full->worldRect().xMin(), 132, 1e-2f);
  EXPECT_NEAR(full->worldRect().yMin(), 60, 1e-2f);
  EXPECT_NEAR(full->worldRect().xMax(), 2532 - 132, 1e-2f);
  EXPECT_NEAR(full->worldRect().yMax(), 1170, 1e-2f);
  full->SetExtendsIntoSafeArea(true);  // a background reaches under the bands
  EXPECT_NEAR(full->worldRect().xMin(), 0, 1e-2f);
  EXPECT_NEAR(full->worldRect().yMin(), 0, 1e-2f);
  EXPECT_NEAR(full->worldRect().xMax(), 2532, 1e-2f);
  // The insets are static and would outlive this test's objects.
  Screen::safeArea = {};
}

TEST(QuaternionTest, EulerRoundTripAndBlends) {
  // Angles come back in the 0 to 360 range, so 270 must not return as -90.
  for (Vec3 e : {Vec3{0, 0, 30}, Vec3{10, 20, 30}, Vec3{0, 0, 270}, Vec3{45, 0, 0}}) {
    Vec3 back = Quaternion::Euler(e.x, e.y, e.z).eulerAngles();
    EXPECT_NEAR(back.x, e.x, 1e-2f);
    EXPECT_NEAR(back.y, e.y, 1e-2f);
    EXPECT_NEAR(back.z, e.z, 1e-2f);
  }
  Quaternion a = Quaternion::EulerZ(0), b = Quaternion::EulerZ(90);
  // Halfway between two rotations both blends give the same angle by symmetry, so one expected
  // value serves for both.
  EXPECT_NEAR(Quaternion::Slerp(a, b, 0.5f).eulerZ(), 45, 1e-3f);
  EXPECT_NEAR(Quaternion::Lerp(a, b, 0.5f).eulerZ(), 45, 1e-3f);
  EXPECT_NEAR(Quaternion::Lerp(a, b, 2.f).eulerZ(), 90, 1e-3f);  // clamped
}

}  // namespace
}  // namespace engine::test
