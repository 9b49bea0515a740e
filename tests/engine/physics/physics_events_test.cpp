// Trigger and collision events: when they fire, to whom, and what handlers may do.
#include "tests/engine/physics/physics_test_support.h"

namespace physics_test {
namespace {

enum class Mover { Kinematic, Dynamic, Static };

struct TriggerCase {
  const char* name;
  const char* what;
  Mover mover;     // body of the moving trigger
  bool zoneBody;   // the zone it crosses has a (static) rigidbody
  bool expected;   // events are reported
};
void PrintTo(const TriggerCase& c, std::ostream* os) { *os << c.what; }

class TriggerEntryTest : public PhysicsTest, public testing::WithParamInterface<TriggerCase> {};

// A trigger swept across a box, out again and back in: one enter per entry, one exit
// per exit, on both objects.
TEST_P(TriggerEntryTest, FiresOncePerEntry) {
  const TriggerCase& c = GetParam();
  Physics2D::SetGravity({0, 0});
  GameObject* zone = Wall("zone", {0, 0}, {2, 2});
  if (c.zoneBody) zone->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
  auto* zoneLog = zone->AddComponent<Recorder>();

  GameObject* head = GameObject::Create("head");
  head->transform()->SetPosition({-5, 0});
  if (c.mover != Mover::Static) {
    auto* rb = head->AddComponent<Rigidbody2D>();
    rb->SetBodyType(c.mover == Mover::Kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
  }
  auto* trigger = head->AddComponent<CircleCollider2D>();
  trigger->SetRadius(0.5f);
  trigger->SetIsTrigger(true);
  auto* headLog = head->AddComponent<Recorder>();

  // Moved by its transform a step at a time, like the snake's head.
  auto sweep = [&](float from, float to) {
    int n = 40;
    for (int i = 0; i <= n; ++i) {
      head->transform()->SetPosition({from + (to - from) * i / n, 0});
      Steps(1);
    }
  };
  sweep(-5, 5);
  sweep(5, 0);
  Steps(20);  // resting inside: nothing new

  std::vector<std::string> headExpected, zoneExpected;
  if (c.expected) {
    headExpected = {"enter zone", "exit zone", "enter zone"};
    zoneExpected = {"enter head", "exit head", "enter head"};
  }
  EXPECT_EQ(headLog->log, headExpected) << c.what;
  EXPECT_EQ(zoneLog->log, zoneExpected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, TriggerEntryTest,
    testing::Values(
        TriggerCase{"KinematicThroughCollider", "kinematic trigger, static collider", Mover::Kinematic, false, true},
        TriggerCase{"DynamicThroughCollider", "dynamic trigger, static collider", Mover::Dynamic, false, true},
        TriggerCase{"KinematicThroughStaticBody", "kinematic trigger, static body", Mover::Kinematic, true, true},
        TriggerCase{"NoRigidbody", "no rigidbody on either side", Mover::Static, false, false}),
    [](const testing::TestParamInfo<TriggerCase>& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ZoneTriggerSeesAFallingBallOnce) {
  GameObject* zone = Wall("zone", {0, 0}, {4, 1});
  zone->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
  auto* zoneLog = zone->AddComponent<Recorder>();
  Wall("floor", {0, -5}, {10, 1});
  GameObject* ball = Ball("ball", {0, 3}, 0.3f);
  auto* ballLog = ball->AddComponent<Recorder>();
  Steps(200);
  EXPECT_EQ(zoneLog->log, (std::vector<std::string>{"enter ball", "exit ball"}));
  EXPECT_EQ(ballLog->log, (std::vector<std::string>{"enter zone", "exit zone", "hit floor"}))
      << "the ball passes through the trigger and lands on the floor";
}

TEST_F(PhysicsTest, CollisionReportsTheOtherSide) {
  struct Probe : Component, ICollisionHandler2D {
    Collision2D last;
    int count = 0;
    void OnCollisionEnter2D(const Collision2D& c) override {
      last = c;
      ++count;
    }
  };
  GameObject* floor = Wall("floor", {0, 0}, {10, 1});
  GameObject* ball = Ball("ball", {0, 3}, 0.5f);
  auto* probe = ball->AddComponent<Probe>();
  auto* floorProbe = floor->AddComponent<Probe>();
  Steps(100);
  ASSERT_EQ(probe->count, 1);
  EXPECT_EQ(probe->last.collider, floor->GetComponent<Collider2D>());
  EXPECT_EQ(probe->last.otherCollider, ball->GetComponent<Collider2D>());
  EXPECT_EQ(probe->last.rigidbody, nullptr);
  EXPECT_GT(probe->last.relativeVelocity.y, 1) << "the floor comes up at the falling ball";
  EXPECT_NEAR(probe->last.point.y, 0.5f, 0.05f);
  ASSERT_EQ(floorProbe->count, 1);
  EXPECT_EQ(floorProbe->last.rigidbody, ball->GetComponent<Rigidbody2D>());
  EXPECT_LT(floorProbe->last.relativeVelocity.y, -1);
}

// Handlers that end objects, turn them off or make new bodies, while events are being
// delivered: nothing runs inside the solver, so all of it is safe.
TEST_F(PhysicsTest, HandlersMayDestroyAndCreateDuringDelivery) {
  struct Eater : Component, ITriggerHandler2D {
    int eaten = 0;
    void OnTriggerEnter2D(Collider2D& other) override {
      ++eaten;
      if (other.gameObject()->name == "food") {
        Destroy(other.gameObject());
        // A new food right where the head is: a body made during delivery.
        GameObject* spawn = GameObject::Create("spawned");
        spawn->transform()->SetPosition(transform()->position());
        spawn->AddComponent<BoxCollider2D>();
      } else if (other.gameObject()->name == "mine") {
        other.gameObject()->SetActive(false);
        Destroy(gameObject());
      }
    }
  };
  struct Counter : Component, ITriggerHandler2D {
    int calls = 0;
    void OnTriggerEnter2D(Collider2D&) override { ++calls; }
  };
  Physics2D::SetGravity({0, 0});
  GameObject* head = GameObject::Create("head");
  head->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
  auto* trigger = head->AddComponent<BoxCollider2D>();
  trigger->SetIsTrigger(true);
  auto* eater = head->AddComponent<Eater>();

  GameObject* food = Wall("food", {0, 0}, {1, 1});
  auto* foodCounter = food->AddComponent<Counter>();
  Wall("mine", {0, 0}, {1, 1});  // same place: both enter in one step

  Ref<GameObject> headRef = head;
  Steps(1);
  EXPECT_EQ(eater->eaten, 2);
  EXPECT_EQ(foodCounter->calls, 0) << "the food was destroyed before its turn";
  MainLoop::RunFrame(0);  // end of frame: destroys take effect
  EXPECT_FALSE(headRef) << "the mine destroyed the head";
  EXPECT_FALSE(GameObject::FindGlobal("food"));
  Steps(5);
  ASSERT_TRUE(GameObject::FindGlobal("spawned"));
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->gameObject()->name, "spawned");
}

TEST_F(PhysicsTest, DestroyedPartnerGetsNoFurtherCallbacks) {
  struct Killer : Component, ITriggerHandler2D {
    void OnTriggerEnter2D(Collider2D& other) override { Destroy(other.gameObject()); }
  };
  Physics2D::SetGravity({0, 0});
  GameObject* zone = Wall("zone", {0, 0}, {2, 2});
  zone->GetComponent<Collider2D>()->SetIsTrigger(true);
  zone->AddComponent<Killer>();
  GameObject* ball = Ball("ball", {0, 0}, 0.3f);
  auto* ballLog = ball->AddComponent<Recorder>();
  Steps(1);
  EXPECT_TRUE(ballLog->log.empty()) << "the zone destroyed the ball before its own turn";
  MainLoop::RunFrame(0);
  Steps(3);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), zone->GetComponent<Collider2D>());
}

}  // namespace
}  // namespace physics_test
