// Bodies, the fixed step on the engine clock, transforms in and out.
#include <cmath>
#include <random>

#include "tests/engine/physics/physics_test_support.h"

namespace physics_test {
namespace {

// The wall centres and sizes put the inner faces at x = -5 and 5 and y = -4 and 4: the floor, for
// example, is centred at -4.5 and reaches 0.5 up. The side walls are 10 tall, so they overlap
// floor and ceiling and leave no gap at the corners.
TEST_F(PhysicsTest, TwentyBallsDroppedIntoAWalledBoxComeToRestInsideIt) {
  // A 10 x 8 box with walls 1 thick.
  Wall("floor", {0, -4.5f}, {12, 1});
  Wall("ceiling", {0, 4.5f}, {12, 1});
  Wall("left", {-5.5f, 0}, {1, 10});
  Wall("right", {5.5f, 0}, {1, 10});
  std::mt19937 rng(7);
  // Centres stay far enough in that no ball of radius 0.45 starts inside a wall: 4.3 + 0.45 = 4.75
  // across and 3.5 + 0.45 = 3.95 up. Balls may still start overlapping each other.
  std::uniform_real_distribution<float> x(-4.3f, 4.3f), y(-1, 3.5f), v(-6, 6);
  std::vector<GameObject*> balls;
  for (int i = 0; i < 20; ++i) {
    GameObject* b = Ball("ball" + std::to_string(i), {x(rng), y(rng)}, 0.45f);
    auto* rb = b->GetComponent<Rigidbody2D>();
    rb->SetVelocity({v(rng), v(rng)});
    b->GetComponent<CircleCollider2D>()->SetBounciness(0.3f);
    balls.push_back(b);
  }
  Steps(50 * 15);
  for (GameObject* b : balls) {
    Vec3 p = b->transform()->position();
    // A resting ball's centre is 0.45 from the wall face; checking against 0.44 allows 0.01 of
    // sinking in.
    EXPECT_GT(p.x, -5 + 0.44f) << b->name;
    EXPECT_LT(p.x, 5 - 0.44f) << b->name;
    EXPECT_GT(p.y, -4 + 0.44f) << b->name;
    EXPECT_LT(p.y, 4 - 0.44f) << b->name;
    auto* rb = b->GetComponent<Rigidbody2D>();
    EXPECT_LT(rb->velocity().magnitude(), 0.05f) << b->name;
    EXPECT_LT(Vec2::Distance(rb->position(), p.xy()), 1e-3f) << "the transform shows the body";
  }
}

TEST_F(PhysicsTest, FixedStepsFollowTheScaledClock) {
  GameObject* ball = Ball("ball", {0, 10}, 0.5f);
  auto* rb = ball->GetComponent<Rigidbody2D>();
  for (int i = 0; i < 30; ++i) MainLoop::RunFrame(1 / 60.f);  // half a second
  float fallen = 10 - ball->transform()->position().y;
  // Free fall for half a second is 0.5 * 9.81 * 0.25, about 1.23. The drawn pose lags by up to one
  // 0.02 s step, near 0.1 at this speed, which the tolerance has to cover.
  EXPECT_NEAR(fallen, 0.5f * 9.81f * 0.25f, 0.15f);

  Time::timeScale = 0;
  Vec3 frozen = ball->transform()->position();
  Vec2 v = rb->velocity();
  for (int i = 0; i < 60; ++i) MainLoop::RunFrame(1 / 60.f);
  // Compared exactly: with the clock stopped neither a step nor the blending between steps may
  // move the ball, and its velocity must survive the pause.
  EXPECT_EQ(ball->transform()->position(), frozen);
  EXPECT_EQ(rb->velocity(), v);

  Time::timeScale = 1;
  MainLoop::RunFrame(0.1f);
  EXPECT_LT(ball->transform()->position().y, frozen.y);
}

TEST_F(PhysicsTest, RenderedFrameShowsAnInterpolatedPose) {
  Physics2D::SetGravity({0, 0});
  GameObject* ball = Ball("ball", {0, 0}, 0.5f);
  ball->GetComponent<Rigidbody2D>()->SetVelocity({10, 0});
  auto* rb = ball->GetComponent<Rigidbody2D>();
  // The drawn pose runs one step behind the simulation, blended by the time left over.
  MainLoop::RunFrame(0.02f);  // step 1: body at x = 0.2
  EXPECT_NEAR(rb->position().x, 0.2f, 1e-4f);
  // Nothing is left over after the step, so the blend is still at its start, the pose before step
  // 1.
  EXPECT_NEAR(ball->transform()->position().x, 0, 1e-3f);
  MainLoop::RunFrame(0.01f);  // no step, half way
  // 0.01 s left over is half a step: half way from 0 to 0.2.
  EXPECT_NEAR(ball->transform()->position().x, 0.1f, 1e-3f);
  MainLoop::RunFrame(0.015f);  // step 2 (body at 0.4) and a quarter of the next
  EXPECT_NEAR(rb->position().x, 0.4f, 1e-4f);
  // The clock is at 0.045 s: two steps are done and 0.005 s, a quarter step, remains. A quarter of
  // the way from 0.2 to 0.4 is 0.25.
  EXPECT_NEAR(ball->transform()->position().x, 0.25f, 1e-3f);

  // With blending still on, the next frame would draw 0.4, the pose of step 2, instead of 0.6.
  rb->interpolation = RigidbodyInterpolation2D::None;
  MainLoop::RunFrame(0.015f);  // step 3: drawn where the body is
  EXPECT_NEAR(ball->transform()->position().x, 0.6f, 1e-3f);
}

TEST_F(PhysicsTest, ScriptMovedTransformTeleportsTheBody) {
  GameObject* ball = Ball("ball", {0, 0}, 0.5f);
  ball->transform()->SetPosition({5, 5, 2});
  // Carries the changed transform into the body without running a step, so the position can be
  // compared exactly before gravity acts.
  Physics2D::SyncTransforms();
  EXPECT_EQ(ball->GetComponent<Rigidbody2D>()->position(), Vec2(5, 5));
  Steps(1);
  EXPECT_LT(ball->transform()->position().y, 5);
  EXPECT_NEAR(ball->transform()->position().x, 5, 1e-5f);
  EXPECT_EQ(ball->transform()->position().z, 2) << "depth is the object's own";
}

TEST_F(PhysicsTest, SettingTheBodyPoseMovesTheObjectAtOnce) {
  Physics2D::SetGravity({0, 0});
  GameObject* ball = Ball("ball", {0, 0}, 0.5f);
  auto* rb = ball->GetComponent<Rigidbody2D>();
  rb->SetVelocity({1, 0});
  rb->SetRotation(45);  // a script clamping the ball's tilt
  rb->SetPosition({3, 4});
  // Read with no step and no SyncTransforms in between: the body's setters must write the
  // transform themselves, and setting the position must not lose the rotation set before it.
  EXPECT_NEAR(ball->transform()->rotation().eulerZ(), 45, 1e-3f);
  EXPECT_EQ(ball->transform()->position().xy(), Vec2(3, 4));
  // The point is 0.4 from the new centre, inside the radius of 0.5, and far from the old place, so
  // the collider must have moved too.
  EXPECT_EQ(Physics2D::OverlapPoint({3.4f, 4}), ball->GetComponent<Collider2D>());
  Steps(50);
  EXPECT_NEAR(rb->position().x, 4, 1e-3f) << "velocity kept through the teleport";
  EXPECT_NEAR(rb->rotation(), 45, 1e-3f);
}

TEST_F(PhysicsTest, NegativeTiltsStaySignedThroughTheBody) {
  // A script keeps a ball's tilt within limits each step; the body must hand back the
  // same signed angle it was given, or a -30 clamp would read as 330 and flip to +30.
  Physics2D::SetGravity({0, 0});
  GameObject* ball = Ball("ball", {0, 0}, 0.5f);
  auto* rb = ball->GetComponent<Rigidbody2D>();
  // -179 sits next to the wrap at 180, where a lost sign would show as 181. Each tilt follows
  // directly on the last, so the jumps between them must not add up to extra turns.
  for (float tilt : {-30.f, -179.f, 30.f, 150.f}) {
    rb->SetRotation(tilt);
    Steps(2);
    EXPECT_LE(std::fabs(rb->rotation()), 180.01f) << tilt;
    EXPECT_NEAR(rb->rotation(), tilt, 1e-2f) << tilt;
  }
  // A body re-made from its transform (re-enabled, as a pooled ball is) keeps the sign.
  rb->SetRotation(-20);
  ball->SetActive(false);
  ball->SetActive(true);
  Steps(1);
  EXPECT_NEAR(rb->rotation(), -20, 1e-2f);
}

TEST_F(PhysicsTest, RotationLimitsHoldAfterEveryStep) {
  Physics2D::SetGravity({0, 0});
  GameObject* ball = Ball("ball", {0, 0}, 0.5f);
  auto* rb = ball->GetComponent<Rigidbody2D>();
  // The upper limit is passed first on purpose; the pair has to be sorted before it is used.
  rb->SetRotationLimits(30, -30);  // either order
  // The second spin starts from the limit the first one reached, so it has to cross the whole
  // range to the other side.
  for (float spin : {3000.f, -3000.f}) {
    rb->SetAngularVelocity(spin);
    for (int i = 0; i < 20; ++i) {
      Steps(1);
      // Checked after each single step, since an overshoot corrected a step later would be missed
      // by looking only at the end.
      ASSERT_LE(std::fabs(rb->rotation()), 30.001f) << spin << " step " << i;
      // Folds an angle above 180 to its negative form before comparing, so 330 counts as -30.
      ASSERT_LE(std::fabs(ball->transform()->rotation().eulerZ() > 180 ? ball->transform()->rotation().eulerZ() - 360
                                                                         : ball->transform()->rotation().eulerZ()),
                30.01f);
    }
    EXPECT_NEAR(rb->rotation(), spin > 0 ? 30 : -30, 1e-3f);
    EXPECT_EQ(rb->angularVelocity(), 0) << "spin past the limit is stopped";
  }
}

TEST_F(PhysicsTest, BodyTypesAndConstraints) {
  // The floor's top is at y = -0.5, so a ball of radius 0.5 rests with its centre at 0. It reaches
  // from x = -10 to 10, under everything that falls here.
  Wall("floor", {0, -1}, {20, 1});
  GameObject* kinematic = Ball("kinematic", {0, 3}, 0.5f);
  auto* k = kinematic->GetComponent<Rigidbody2D>();
  k->SetBodyType(RigidbodyType2D::Kinematic);
  k->SetVelocity({1, 0});

  GameObject* floating = Ball("floating", {3, 3}, 0.5f);
  floating->GetComponent<Rigidbody2D>()->SetGravityScale(0);

  // A box landing on its corner would tip over; frozen rotation keeps it upright.
  GameObject* box = GameObject::Create("box");
  box->transform()->SetPosition({-3, 2});
  box->transform()->SetRotation(Quaternion::EulerZ(30));
  auto* boxBody = box->AddComponent<Rigidbody2D>();
  box->AddComponent<BoxCollider2D>();
  boxBody->SetFreezeRotation(true);

  GameObject* rail = Ball("rail", {6, 3}, 0.5f);
  auto* railBody = rail->GetComponent<Rigidbody2D>();
  // Only x is locked: the sideways velocity set next must have no effect, while gravity still
  // pulls the ball down.
  railBody->SetConstraints(RigidbodyConstraints2D::FreezePositionX);
  railBody->SetVelocity({5, 0});

  // Fifty steps of 0.02 s are one second: the kinematic ball covers 1 unit, and a free fall of 3
  // units, about 0.78 s, has time to finish.
  Steps(50);
  EXPECT_NEAR(kinematic->transform()->position().x, 1, 1e-3f);
  EXPECT_NEAR(kinematic->transform()->position().y, 3, 1e-5f) << "kinematic bodies ignore gravity";
  EXPECT_NEAR(floating->transform()->position().y, 3, 1e-5f);
  EXPECT_NEAR(box->transform()->rotation().eulerZ(), 30, 1e-3f);
  EXPECT_LT(box->transform()->position().y, 0.5f) << "it still falls";
  EXPECT_NEAR(rail->transform()->position().x, 6, 1e-5f);
  EXPECT_LT(rail->transform()->position().y, 0.1f) << "it fell onto the floor";
}

TEST_F(PhysicsTest, RigidbodyAddedLaterTakesOverItsObjectsColliders) {
  Wall("floor", {0, -1}, {20, 1});
  GameObject* crate = GameObject::Create("crate");
  crate->transform()->SetPosition({0, 3});
  GameObject* lid = GameObject::Create("lid", crate);
  lid->transform()->SetLocalPosition({0, 0.75f, 0});
  crate->AddComponent<BoxCollider2D>();
  auto* lidBox = lid->AddComponent<BoxCollider2D>();
  lidBox->SetSize({1, 0.5f});
  Steps(10);
  EXPECT_EQ(crate->transform()->position().y, 3) << "static until it has a body";

  auto* rb = crate->AddComponent<Rigidbody2D>();
  // The child's collider attaches to the body on its parent, although both colliders existed
  // before the body did.
  EXPECT_EQ(lidBox->attachedRigidbody(), rb);
  // The mass follows the area of both colliders: 1 x 1 for the crate plus 1 x 0.5 for the lid.
  EXPECT_NEAR(rb->mass(), 1.5f, 1e-3f);
  Steps(100);
  EXPECT_NEAR(crate->transform()->position().y, -0.5f + 0.5f, 0.05f) << "rests on the floor";
  EXPECT_NEAR(lid->transform()->position().y, crate->transform()->position().y + 0.75f, 1e-3f);

  rb->SetEnabled(false);
  // Disabling the body releases the colliders but keeps them in the world. The lid's centre is
  // 0.75 above the crate's, outside the crate's own box, so the query can only find the lid.
  EXPECT_EQ(lidBox->attachedRigidbody(), nullptr);
  EXPECT_TRUE(Physics2D::OverlapPoint(lid->transform()->position().xy()) == lidBox);
}

}  // namespace
}  // namespace physics_test
