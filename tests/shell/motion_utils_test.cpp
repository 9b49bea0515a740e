// Motion and small utilities: the three endings of a card flight, smooth moves, delays
// in game time, hiding without deactivating, hand spacing, box overlap, vibration and
// the cleaning of typed text.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/rect_transform.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/platform/platform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/headless_driver.h"
#include "engine/ui/image.h"
#include "shell/log/log_manager.h"
#include "shell/motion/collision_utils.h"
#include "shell/motion/delay_utils.h"
#include "shell/motion/gap_calculator_utils.h"
#include "shell/motion/move_utils.h"
#include "shell/motion/scene_object_utils.h"
#include "shell/motion/string_utils.h"
#include "shell/motion/ui_animation_utils.h"
#include "shell/motion/vibrate_utils.h"
#include "shell/pool/object_pool_manager.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;

// Tests the motion helpers and small utilities on bare objects, without loading a scene. Moves and
// delays are coroutines started on a Host component, which has no behaviour of its own, and the
// headless driver advances game time to just before or just after their end. The card flight
// fixture builds a table with a hand and a pile, and its tests compare the card's parent and
// layout after landing. The remaining tests call one utility each, several of them from a table of
// cases, and put back the global handlers and time scale they change.
struct Host : engine::Component {};

void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
  EXPECT_NEAR(actual.z, expected.z, 0.01f) << what;
}
void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}
// A quaternion and its negative stand for the same rotation, so the absolute dot product is
// compared: for unit quaternions it is 1 when the rotations are equal, whatever the sign.
void ExpectSameRotation(const Quaternion& a, const Quaternion& b, const char* what) {
  const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  EXPECT_NEAR(std::abs(dot), 1.0f, 1e-4f) << what;
}

// A hand on the left, a pile on the right; a card in the hand flies to the pile's slot.
class CardFlightTest : public ::testing::Test {
 protected:
  // Card, slot and copy differ in size, scale and position, so the end of a flight shows whose
  // layout the card took. The test with several cases also calls this by hand to rebuild the
  // table.
  void SetUp() override {
    host = GameObject::Create("Host")->AddComponent<Host>();
    GameObject* table = GameObject::CreateUI("Table");
    table->rectTransform()->SetSizeDelta({2000, 1000});
    hand = GameObject::CreateUI("hand", table);
    hand->rectTransform()->SetAnchoredPosition({-600, -300});
    pile = GameObject::CreateUI("pile", table);
    pile->rectTransform()->SetAnchoredPosition({500, 100});

    card = GameObject::CreateUI("card", hand)->rectTransform();
    card->SetSizeDelta({120, 180});
    card->SetAnchoredPosition({40, 0});

    slot = GameObject::CreateUI("slot", pile)->rectTransform();
    slot->SetSizeDelta({160, 240});
    slot->SetAnchors({0.2f, 0.2f}, {0.2f, 0.2f});
    slot->SetAnchoredPosition({30, 60});
    slot->SetLocalScale({1.5f, 1.5f, 1});
    slot->SetLocalRotation(Quaternion::EulerZ(30));

    copy = GameObject::CreateUI("copy", hand)->rectTransform();
    copy->SetSizeDelta({60, 90});
    copy->SetAnchoredPosition({-250, 75});
    copy->SetLocalScale({0.5f, 0.5f, 1});
  }

  // Starts a one-second flight from card to slot. The coroutine belongs to host and not to the
  // card, so destroying the card does not stop host, and the flight has to cope with the loss.
  void Fly(bool isRealChange, bool isStartChange, RectTransform* copyRect) {
    host->StartCoroutine(Tools::UIAnimationUtils::MoveRectTransform(card, slot, 1.0f, isRealChange, isStartChange,
                                                                    copyRect, [this] { ++landed; }));
  }

  engine::testing::HeadlessDriver driver;
  Host* host = nullptr;
  GameObject* hand = nullptr;
  GameObject* pile = nullptr;
  RectTransform* card = nullptr;
  RectTransform* slot = nullptr;
  RectTransform* copy = nullptr;
  int landed = 0;
};

TEST_F(CardFlightTest, FollowsAMovingTargetAndEndsInOneOfThreeWays) {
  struct Case {
    const char* name;
    bool isRealChange;
    bool useCopy;
    const char* endParent;
    Vec2 endAnchoredPosition;
    Vec3 endScale;
  };
  // A real change puts the card under the target's parent with the target's layout. Otherwise it
  // stays in the hand and takes the copy's layout if one is given, or goes back to its own: with
  // no copy it ends at (40, 0) and scale 1, as SetUp placed it.
  const Case cases[] = {
      {"takes the target's place", true, false, "pile", {30, 60}, {1.5f, 1.5f, 1}},
      {"takes the copy's layout", false, true, "hand", {-250, 75}, {0.5f, 0.5f, 1}},
      {"goes back to the start", false, false, "hand", {40, 0}, {1, 1, 1}},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!first) {  // a fresh table for each case
      // The framework has already run SetUp for the first case. Later cases clear the old table
      // and host, step a frame, and reset landed by hand, since SetUp does not touch it.
      engine::Destroy(card->gameObject()->root());
      engine::Destroy(host->gameObject());
      driver.Step();
      landed = 0;
      SetUp();
    }
    first = false;
    const Vec3 start = card->position();
    Fly(c.isRealChange, false, c.useCopy ? copy : nullptr);
    driver.Advance(0.5);
    // Halfway (within a frame): on the line to where the target is now.
    const Vec3 half = start + (slot->position() - start) * 0.5f;
    EXPECT_NEAR(card->position().x, half.x, 20) << "halfway";
    EXPECT_EQ(card->gameObject()->parent(), hand) << "no parent change without isStartChange";

    pile->rectTransform()->SetAnchoredPosition({700, 200});  // the target moves away
    driver.Advance(0.45);
    EXPECT_EQ(landed, 0);
    // The flight is now at 0.95 of its 1 second. The slot moved 200 to the right with its pile, so
    // a card still heading for the old place would be at least 200 short and miss the margin of
    // 100.
    EXPECT_GT(card->position().x, slot->position().x - 100) << "follows the moved target";

    driver.Advance(0.2);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(card->gameObject()->parent()->name, c.endParent);
    ExpectNear(card->anchoredPosition(), c.endAnchoredPosition, "anchored position");
    ExpectNear(card->localScale(), c.endScale, "scale");
    if (c.isRealChange) {
      ExpectNear(card->position(), slot->position(), "world position");
      ExpectSameRotation(card->localRotation(), slot->localRotation(), "rotation");
      ExpectNear(card->anchorMin(), {0.2f, 0.2f}, "anchors");
      // The slot's two anchors coincide, so its size delta is its full size of 160 by 240.
      ExpectNear(card->sizeDelta(), {160, 240}, "size from the target's offsets");
    } else if (!c.useCopy) {
      ExpectNear(card->position(), start, "world position");
      ExpectSameRotation(card->localRotation(), Quaternion::identity(), "rotation");
      ExpectNear(card->sizeDelta(), {120, 180}, "size");
    }
  }
}

TEST_F(CardFlightTest, StartChangeReparentsAtOnce) {
  const Vec3 start = card->position();
  Fly(true, true, nullptr);
  // No step has run yet, so the new parent is set while the coroutine is being started. The world
  // position has to be kept through this, or the card would jump by the distance between hand and
  // pile.
  EXPECT_EQ(card->gameObject()->parent(), pile);
  ExpectNear(card->position(), start, "the flight still starts where the card was");
  driver.Advance(1.1);
  EXPECT_EQ(landed, 1);
  ExpectNear(card->anchoredPosition(), {30, 60}, "then lands on the slot");
}

TEST_F(CardFlightTest, ADestroyedCardEndsTheFlightWithoutCallback) {
  Fly(false, false, nullptr);
  driver.Advance(0.3);
  // Destroyed 0.3 seconds into the flight while host lives on; the second that follows would have
  // been enough to land.
  engine::Destroy(card->gameObject());
  driver.Advance(1);
  EXPECT_EQ(landed, 0);
}

TEST_F(CardFlightTest, SmoothMoveGoesWhereTheTargetWasAndJoinsItsParent) {
  GameObject* chip = GameObject::CreateUI("chip", hand);
  chip->rectTransform()->SetAnchoredPosition({10, 10});
  // Saved before the pile moves, because this move aims at the place it read at its start, unlike
  // the card flight.
  const Vec3 end = slot->position();
  bool done = false;
  Tools::MoveUtils::StartSmoothMove(host, chip->transform(), slot, 0.5f, [&] { done = true; });
  pile->rectTransform()->SetAnchoredPosition({-900, -400});  // not followed
  driver.Advance(0.25);
  EXPECT_FALSE(done);
  driver.Advance(0.3);
  ASSERT_TRUE(done);
  ExpectNear(chip->transform()->position(), end, "the target's position when the move began");
  ExpectSameRotation(chip->transform()->rotation(), Quaternion::EulerZ(30), "rotation");
  EXPECT_NEAR(chip->transform()->localScale().x, 1.5f, 1e-3f);
  EXPECT_EQ(chip->parent(), pile);
  ExpectNear(chip->transform()->position(), end, "world placement kept when reparented");
}

TEST(DelayUtilsTest, WaitsGameTimeStandsStillWhilePausedAndEndsWithItsHost) {
  engine::testing::HeadlessDriver driver;
  Host* host = GameObject::Create("Host")->AddComponent<Host>();
  int calls = 0;
  Tools::DelayUtils::WaitForSeconds(host, 1.0f, [&] { ++calls; });
  driver.Advance(0.5);
  engine::Time::timeScale = 0;
  driver.Advance(3);
  EXPECT_EQ(calls, 0) << "paused";
  engine::Time::timeScale = 1;
  // Half a second passed before the pause and the 3 paused seconds add nothing, so 0.55 more makes
  // 1.05, just past the 1 second asked for.
  driver.Advance(0.55);
  EXPECT_EQ(calls, 1);

  Tools::DelayUtils::WaitForSeconds(host, 0.5f, [&] { ++calls; });
  host->StopAllCoroutines();
  driver.Advance(1);
  EXPECT_EQ(calls, 1) << "stopping the host cancels the wait";
  EXPECT_FALSE(Tools::DelayUtils::WaitForSeconds(nullptr, 0.1f, [&] { ++calls; }));
}

TEST(SceneObjectUtilsTest, HidesEveryRendererButKeepsColoursAndActivity) {
  engine::testing::HeadlessDriver driver;
  GameObject* item = GameObject::CreateUI("item");
  auto* image = item->AddComponent<engine::Image>();
  image->SetColor(engine::Color::FromBytes(250, 120, 30, 200));
  GameObject* world = GameObject::Create("sprite", item);
  auto* sprite = world->AddComponent<engine::SpriteRenderer>();
  sprite->SetColor(engine::Color::FromBytes(10, 200, 90, 255));

  // The call reaches the Image on the item itself and the SpriteRenderer on its child. Both are
  // hidden through alpha alone, so red, green and blue survive.
  Tools::SceneObjectUtils::SetRenderersEnabled(item, false);
  EXPECT_TRUE(item->activeSelf());
  EXPECT_EQ(image->color().a, 0);
  EXPECT_EQ(image->canvasAlpha(), 0);
  EXPECT_NEAR(image->color().r, 250 / 255.0f, 1e-3f);
  EXPECT_EQ(sprite->color().a, 0);
  EXPECT_NEAR(sprite->color().g, 200 / 255.0f, 1e-3f);

  Tools::SceneObjectUtils::SetRenderersEnabled(item, true);
  // Showing sets alpha to a full 1 and does not bring back the image's earlier 200 / 255.
  EXPECT_EQ(image->color().a, 1);
  EXPECT_EQ(image->canvasAlpha(), 1);
  EXPECT_EQ(sprite->color().a, 1);
}

TEST(SceneObjectUtilsTest, HandsEveryChildBackToThePool) {
  engine::testing::HeadlessDriver driver;
  Tools::PoolItem item;
  item.tag = "BookButton";
  item.itemTemplate = [] { return GameObject::CreateUI("template"); };
  Tools::ObjectPoolManager* pool = Tools::ObjectPoolManager::Create({item});
  driver.Step();
  GameObject* content = GameObject::CreateUI("content");
  std::vector<GameObject*> buttons;
  for (int i = 0; i < 3; ++i) {
    buttons.push_back(pool->GetPooledObject("BookButton"));
    buttons.back()->SetParent(content, false);
  }
  Tools::SceneObjectUtils::DestroyAllChildrenByTagName(content, "BookButton");
  EXPECT_EQ(content->childCount(), 0);
  // The children go back in the order 2, 1, 0 and the pool hands out the one returned earliest, so
  // the next request gets button 2.
  EXPECT_EQ(pool->GetPooledObject("BookButton"), buttons[2]) << "returned last child first";
}

TEST(GapCalculatorUtilsTest, SpacesChildrenAcrossTheParent) {
  struct Case {
    float parent;
    std::vector<float> children;
    float gap;
  };
  // The gap is the parent's width less the children's total, divided by one fewer than their
  // number: (1000 - 600) / 2 = 200 for three children, (500 - 800) / 3 = -100 for four. With one
  // child the divisor would be 0, and with none there is nothing to space, so both give 0.
  const Case cases[] = {
      {1000, {}, 0},
      {1000, {200}, 0},
      {1000, {200, 200}, 600},
      {1000, {100, 200, 300}, 200},
      {500, {200, 200, 200, 200}, -100},  // wider than the parent: cards overlap
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(Tools::GapCalculatorUtils::CalculateGapWidth(c.parent, c.children), c.gap)
        << c.children.size() << " children";
}

TEST(CollisionUtilsTest, BoundingBoxesTouchingOrOverlappingCollide) {
  engine::testing::HeadlessDriver driver;
  auto box = [](const char* name, Vec3 position) {
    GameObject* obj = GameObject::Create(name);
    obj->transform()->SetPosition(position);
    auto* collider = obj->AddComponent<engine::BoxCollider2D>();
    collider->SetSize({1, 1});
    return static_cast<engine::Collider2D*>(collider);
  };
  // With sides of 1 and the position in the middle, head spans -0.5 to 0.5. The box at 1 starts at
  // 0.5 and touches it; the one at 1.01 starts at 0.51 and does not.
  engine::Collider2D* head = box("head", {0, 0, 0});
  engine::Collider2D* edge = box("edge", {1, 0, 0});     // shares the right edge
  engine::Collider2D* corner = box("corner", {1, 1, 0}); // shares one corner
  engine::Collider2D* apart = box("apart", {1.01f, 0, 0});
  engine::Collider2D* far = box("far", {5, 5, 0});

  using Tools::CollisionUtils;
  EXPECT_TRUE(CollisionUtils::IsCollidingWithAny2D(head, {edge}));
  EXPECT_TRUE(CollisionUtils::IsCollidingWithAny2D(head, {corner}));
  EXPECT_FALSE(CollisionUtils::IsCollidingWithAny2D(head, {apart, far}));
  EXPECT_TRUE(CollisionUtils::IsCollidingWithAny2D(head, {nullptr, far, edge})) << "absent entries skipped";
  EXPECT_FALSE(CollisionUtils::IsCollidingWithAny2D(head, {}));
  // A missing list or a missing first box counts as no collision.
  EXPECT_FALSE(CollisionUtils::IsCollidingWithAny2D(head, nullptr));
  EXPECT_FALSE(CollisionUtils::IsCollidingWithAny2D(nullptr, {edge}));
}

TEST(VibrateUtilsTest, AsksThePhoneAndSwallowsItsFailures) {
  std::vector<long> asked;
  engine::Platform::SetVibrateHandler([&](long ms) { asked.push_back(ms); });
  Tools::VibrateUtils::Vibrate(80);
  EXPECT_EQ(asked, std::vector<long>{80});

  Tools::LogManager::SetEnableLogs(true);
  std::vector<std::string> errors;
  const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  engine::Platform::SetVibrateHandler([](long) { throw std::runtime_error("no vibrator service"); });
  EXPECT_NO_THROW(Tools::VibrateUtils::Vibrate(80));
  // The sink refers to the local errors list and the handler is shared by the whole process, so
  // both are taken away before the ASSERT below, which could leave the test early.
  engine::Log::RemoveSink(sink);
  engine::Platform::SetVibrateHandler({});
  Tools::LogManager::SetEnableLogs(false);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("no vibrator service"), std::string::npos);
}

TEST(StringUtilsTest, ChangeInputTextRemovesEveryOtherCategoryCharacter) {
  struct Case {
    const char* name;
    std::string typed;
    std::string kept;
  };
  // Characters of the dropped categories vanish one by one and the rest keeps its order. A stray
  // byte goes alone: \xc3 opens a two-byte sequence, but the c after it cannot continue one, so c
  // stays. That literal is split because \xc3cd would be read as a single escape.
  const Case cases[] = {
      {"zero-width space appended", "13812345678\u200B", "13812345678"},
      {"zero-width space typed inside", "1381\u200B2345678", "13812345678"},
      {"controls: tab, newline, NUL, DEL, C1", std::string("12\t3\n4\0" "5\x7f" "6\u0085", 11), "123456"},
      {"format: BOM, soft hyphen, joiners, direction marks", "\uFEFFni\u00ADck\u200D\u2060\u202Ename\u200E",
       "nickname"},
      {"private use", "A\uE000B\U000F0000C", "ABC"},
      {"unassigned", "A\u0378B\U0002FFFFC", "ABC"},
      {"stray bytes that are not UTF-8", "ab\xff\xc3" "cd", "abcd"},
      {"an encoded surrogate", "x\xed\xa0\x80y", "xy"},
      {"letters, marks, spaces and symbols stay", "小明 Tom é\u0301 😀 ＃1", "小明 Tom é\u0301 😀 ＃1"},
      {"nothing but others", "\u200B\u200C\t", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Tools::StringUtils::ChangeInputText(c.typed), c.kept) << c.name;
}

}  // namespace
