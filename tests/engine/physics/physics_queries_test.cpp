// Geometry queries: bounds, points, overlaps, and shapes that change at run time.
#include <cmath>
#include <limits>

#include "engine/core/canvas.h"
#include "engine/core/rect_transform.h"
#include "tests/engine/physics/physics_test_support.h"

namespace physics_test {
namespace {

// The expected values are edges, not a size: left, bottom, right, top. The tolerance of 1e-4
// absorbs the float rounding that scaling and rotation bring in.
void ExpectRect(const Rect& r, float x0, float y0, float x1, float y1) {
  EXPECT_NEAR(r.xMin(), x0, 1e-4f);
  EXPECT_NEAR(r.yMin(), y0, 1e-4f);
  EXPECT_NEAR(r.xMax(), x1, 1e-4f);
  EXPECT_NEAR(r.yMax(), y1, 1e-4f);
}

// Each bounds() call follows a change with no step between, so the rect has to be worked out from
// the current transform and shape.
TEST_F(PhysicsTest, BoundsFollowSizeOffsetScaleAndRotation) {
  GameObject* o = GameObject::Create("box");
  o->transform()->SetPosition({10, 5});
  auto* box = o->AddComponent<BoxCollider2D>();
  box->SetSize({4, 2});
  ExpectRect(box->bounds(), 8, 4, 12, 6);
  box->SetOffset({1, -1});
  ExpectRect(box->bounds(), 9, 3, 13, 5);
  // The offset (1, -1) becomes (2, -1) and moves the centre to (12, 4). The width doubles to 8,
  // which gives x 8 to 16, while y stays 3 to 5.
  o->transform()->SetLocalScale({2, 1, 1});  // the offset scales too
  ExpectRect(box->bounds(), 8, 3, 16, 5);
  box->SetOffset({0, 0});
  o->transform()->SetLocalScale({1, 1, 1});
  // Offset and scale are back to neutral, so only the turn counts: the 4 x 2 box about (10, 5)
  // becomes 2 wide and 4 high.
  o->transform()->SetRotation(Quaternion::EulerZ(90));
  ExpectRect(box->bounds(), 9, 3, 11, 7);

  GameObject* c = GameObject::Create("circle");
  c->transform()->SetPosition({-1, 0});
  auto* circle = c->AddComponent<CircleCollider2D>();
  circle->SetRadius(1.5f);
  ExpectRect(circle->bounds(), -2.5f, -1.5f, 0.5f, 1.5f);
  // The radius becomes 1.5 * 3 = 4.5 on both axes, so the circle about (-1, 0) reaches from -5.5
  // to 3.5 in x. It never turns into an ellipse.
  c->transform()->SetLocalScale({1, 3, 1});  // a circle grows with the larger axis
  ExpectRect(circle->bounds(), -5.5f, -4.5f, 3.5f, 4.5f);
}

// The games size a food's or ball's collider from a rect on a world-space canvas laid
// out in canvas units (100 to a world unit); the collider must cover the rect's world area.
TEST_F(PhysicsTest, ARectOnAWorldCanvasSizesItsColliderInCanvasUnits) {
  GameObject* food = GameObject::CreateUI("WordFoodPrefab");
  food->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
  // At a scale of 0.01 this is 4 x 2 world units, centred on (5, 3).
  food->rectTransform()->SetSizeDelta({400, 200});
  food->transform()->SetLocalScale({0.01f, 0.01f, 1});
  food->transform()->SetPosition({5, 3});
  GameObject* card = GameObject::CreateUI("parentRectTransform", food);
  card->rectTransform()->SetSizeDelta({300, 120});
  // 50 canvas units are 0.5 in the world, so the card's centre is at (5.5, 3). Its 300 x 120
  // becomes 3 x 1.2, hence x 4 to 7 and y 2.4 to 3.6.
  card->rectTransform()->SetAnchoredPosition({50, 0});
  auto* box = card->AddComponent<BoxCollider2D>();
  box->SetSize(card->rectTransform()->rect().size());

  const Rect world = card->rectTransform()->worldRect();
  ExpectRect(world, 4, 2.4f, 7, 3.6f);
  ExpectRect(box->bounds(), world.xMin(), world.yMin(), world.xMax(), world.yMax());
  // One point lies just inside the top right corner and the next 0.1 past the right edge, so a
  // collider left in unscaled units would fail the second check.
  EXPECT_EQ(Physics2D::OverlapPoint({6.9f, 3.5f}), box);
  EXPECT_EQ(Physics2D::OverlapPoint({7.1f, 3}), nullptr);
}

TEST_F(PhysicsTest, OverlapPointFindsTheNearestColliderFirst) {
  GameObject* back = Wall("back", {0, 0}, {4, 4});
  back->transform()->SetPosition({0, 0, 5});
  GameObject* front = Wall("front", {0, 0}, {1, 1});
  front->transform()->SetPosition({0, 0, -1});
  GameObject* later = Wall("later", {0, 0}, {2, 2});
  later->transform()->SetPosition({0, 0, 5});

  // The point is inside all three boxes, even the smallest, which reaches 0.5 from the origin.
  // Lower z sorts first, so front at -1 leads the two at depth 5.
  auto hits = Physics2D::OverlapPointAll({0.2f, 0.2f});
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0]->gameObject(), front);
  EXPECT_EQ(hits[1]->gameObject(), later) << "same depth: the most recently enabled";
  EXPECT_EQ(hits[2]->gameObject(), back);
  // Only the 4 x 4 box reaches this far: the other two end at 1 and 0.5.
  EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f})->gameObject(), back);
  EXPECT_EQ(Physics2D::OverlapPoint({3, 3}), nullptr);

  // Turning off the object and disabling just the collider must both take a shape out of the
  // queries. Each one uncovers the next collider behind it.
  front->SetActive(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f})->gameObject(), later);
  later->GetComponent<Collider2D>()->SetEnabled(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f})->gameObject(), back);
}

TEST_F(PhysicsTest, QueriesSeeTransformsMovedSinceTheLastStep) {
  GameObject* food = Wall("food", {0, 0}, {1, 1});
  food->transform()->SetPosition({20, 20});  // a pooled object placed anew, no step yet
  EXPECT_EQ(Physics2D::OverlapPoint({20, 20}), food->GetComponent<Collider2D>());
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);

  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", parent);
  // Only the parent moves after the collider is made, so a check of the child's own local position
  // would miss the change. The world position is -10 + 3 = -7.
  child->transform()->SetLocalPosition({3, 0, 0});
  child->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
  parent->transform()->SetPosition({-10, 0});
  EXPECT_EQ(Physics2D::OverlapPoint({-7, 0}), child->GetComponent<Collider2D>());
}

TEST_F(PhysicsTest, RadiusChangesAtRunTimeReachTheWorld) {
  GameObject* ball = Ball("ball", {0, 0}, 1.6f);
  // Gravity is still on in this test. A dynamic ball would fall during the steps below and spoil
  // the distances.
  ball->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
  auto* circle = ball->GetComponent<CircleCollider2D>();
  EXPECT_EQ(Physics2D::OverlapPoint({1.7f, 0}), nullptr);
  circle->SetRadius(1.8f);  // selected: the ring's radius
  EXPECT_EQ(Physics2D::OverlapPoint({1.7f, 0}), circle);
  EXPECT_TRUE(circle->OverlapPoint({1.7f, 0}));

  // The bigger shape now reaches a trigger beside it.
  GameObject* zone = Wall("zone", {2.5f, 0}, {1, 1});
  // The zone covers x 2 to 3. A radius of 1.8 stops 0.2 short of it and 2.2 reaches 0.2 into it,
  // so the enter event comes from the growth alone, at the next step.
  zone->GetComponent<Collider2D>()->SetIsTrigger(true);
  auto* zoneLog = zone->AddComponent<Recorder>();
  Steps(1);
  EXPECT_TRUE(zoneLog->log.empty());
  circle->SetRadius(2.2f);
  Steps(1);
  EXPECT_EQ(zoneLog->log, std::vector<std::string>{"enter ball"});

  circle->SetRadius(0);  // degenerate sizes are clamped, never a solver abort
  auto* box = ball->AddComponent<BoxCollider2D>();
  box->SetSize({0, 0});
  Steps(2);
  EXPECT_FALSE(circle->OverlapPoint({0.5f, 0}));
}

// The solver's asserts abort the process on such input; the engine must never pass it on.
TEST_F(PhysicsTest, BrokenNumbersNeverReachTheSolver) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  GameObject* ball = GameObject::Create("ball");
  // The bad position is set before the body exists, so adding the rigidbody already has to cope
  // with it. The setters below then cover values given to a live body and its shapes.
  ball->transform()->SetPosition({nan, 1});
  auto* rb = ball->AddComponent<Rigidbody2D>();
  rb->SetDrag(-1);
  rb->SetAngularDrag(nan);
  rb->SetVelocity({nan, 0});
  auto* box = ball->AddComponent<BoxCollider2D>();
  box->SetSize({nan, -3});
  box->SetOffset({nan, nan});
  ball->AddComponent<CircleCollider2D>()->SetRadius(-1);
  Steps(5);
  // A negative drag and a NaN drag both read back as 0, so the stored value is corrected and not
  // just the one handed to the solver.
  EXPECT_EQ(rb->drag(), 0);
  EXPECT_EQ(rb->angularDrag(), 0);
  EXPECT_TRUE(std::isfinite(rb->position().x));
}

TEST_F(PhysicsTest, TouchingAndOverlapColliderUseTheCurrentShapes) {
  GameObject* a = Wall("a", {0, 0}, {2, 2});
  GameObject* b = Wall("b", {2.5f, 0}, {2, 2});
  GameObject* c = GameObject::Create("c");
  c->transform()->SetPosition({0, 2.2f});
  auto* circle = c->AddComponent<CircleCollider2D>();
  auto* boxA = a->GetComponent<Collider2D>();
  auto* boxB = b->GetComponent<Collider2D>();

  // Neither box has a rigidbody and no step runs in this test, so the answers must come from the
  // shapes and not from solver contacts. Box a ends at x = 1 and b starts at 1.5.
  EXPECT_FALSE(boxA->IsTouching(*boxB));
  EXPECT_FALSE(boxA->IsTouching(*circle));
  // The left edge of b is now 2.5 - 1.6 = 0.9, which is 0.1 inside a.
  b->GetComponent<BoxCollider2D>()->SetSize({3.2f, 2});
  EXPECT_TRUE(boxA->IsTouching(*boxB));
  EXPECT_TRUE(boxB->IsTouching(*boxA));
  b->transform()->SetRotation(Quaternion::EulerZ(45));  // a diamond reaches further
  b->GetComponent<BoxCollider2D>()->SetSize({2, 2});
  // Unrotated, b would start at 2.3 - 1 = 1.3 and miss a. As a diamond its corner lies about 1.41
  // from the centre, at roughly 0.89, and reaches in.
  b->transform()->SetPosition({2.3f, 0});
  EXPECT_TRUE(boxA->IsTouching(*boxB));

  auto overlapping = Physics2D::OverlapCollider(*boxA);
  EXPECT_EQ(overlapping, std::vector<Collider2D*>{boxB});
  c->transform()->SetPosition({0, 1.4f});
  overlapping = Physics2D::OverlapCollider(*boxA);
  // Comparing whole vectors checks the order as well, and that the queried collider is not in its
  // own result.
  EXPECT_EQ(overlapping, (std::vector<Collider2D*>{boxB, circle}));
  EXPECT_TRUE(circle->IsTouching(*boxA));
}

}  // namespace
}  // namespace physics_test
