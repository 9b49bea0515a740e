/*
 * Checks which object a tap, drag or finger reaches, and in what order it hears of it. The tests
 * build canvases and targets, run a frame, then either ask Raycast for the front object or feed in
 * events and compare the shared log, to which targets append entries such as "button.down". A
 * change to the scene is followed by a frame before the next query, and the log is cleared between
 * the phases of a test. Positions are screen pixels with the origin at the bottom left.
 */
#include <gtest/gtest.h>

#include "engine/core/canvas.h"
#include "engine/input/event_system.h"
#include "tests/engine/input/input_fixture.h"

namespace engine::test {
namespace {

using Log = std::vector<std::string>;

TEST_F(InputTest, TapClicksTheTopMostTargetAndAnOverlayBlocksWhatIsBehind) {
  GameObject* canvas = MakeCanvas("Canvas");
  MakeTarget("button", canvas, {100, 100, 200, 100});
  Frame();
  Tap({150, 150});
  EXPECT_EQ((Log{"button.down", "button.up", "button.click"}), log);

  // A full-screen panel on top: it takes the tap, the button gets nothing.
  log.clear();
  // Covers the button completely and is created after it under the same canvas, so the later
  // sibling has to win the hit.
  MakeTarget("overlay", canvas, {0, 0, 1000, 500});
  Frame();
  Tap({150, 150});
  EXPECT_EQ((Log{"overlay.down", "overlay.up", "overlay.click"}), log);
  EXPECT_EQ(Raycast({150, 150}).gameObject->name, "overlay");
}

TEST_F(InputTest, CanvasGroupsLetTapsThroughOrSwallowThem) {
  GameObject* canvas = MakeCanvas("Canvas");
  MakeTarget("button", canvas, {100, 100, 200, 100});
  Target* overlay = MakeTarget("overlay", canvas, {0, 0, 1000, 500});
  auto* group = overlay->gameObject()->AddComponent<CanvasGroup>();
  struct Case {
    bool blocks, interactable;
    Log expected;
  } cases[] = {
      {false, true, {"button.down", "button.up", "button.click"}},  // passes through
      {true, false, {}},  // blocks, but nothing under a non-interactable group reacts
      {true, true, {"overlay.down", "overlay.up", "overlay.click"}},
  };
  // The same group is switched through the cases, so each round sets both flags and runs a frame
  // before tapping. Otherwise a round could see the state of the one before it.
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "blocks=" << c.blocks << " interactable=" << c.interactable);
    log.clear();
    group->SetBlocksRaycasts(c.blocks);
    group->SetInteractable(c.interactable);
    Frame();
    Tap({150, 150});
    EXPECT_EQ(c.expected, log);
  }
}

// "Top" is created first, so hierarchy order alone would put "Bottom" in front. Sorting order 10
// against 0 has to decide instead.
TEST_F(InputTest, HigherSortingOrderCanvasWinsWhateverTheHierarchyOrder) {
  GameObject* top = MakeCanvas("Top", 10);
  GameObject* bottom = MakeCanvas("Bottom", 0);
  MakeTarget("topItem", top, {0, 0, 500, 500});
  MakeTarget("bottomItem", bottom, {0, 0, 500, 500});
  Frame();
  EXPECT_EQ(Raycast({100, 100}).gameObject->name, "topItem");
  std::vector<CanvasItem> items;
  CollectCanvasItems(items);
  // Two canvases and one target on each make four items, listed back to front: index 0 is drawn
  // first and index 3 ends up in front.
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].object->name, "Bottom");  // drawn first
  EXPECT_EQ(items[3].object->name, "topItem");
  // A nested canvas overriding its sorting lifts its subtree above the other canvas.
  GameObject* nested = GameObject::CreateUI("nested", bottom);
  nested->rectTransform()->Stretch();
  auto* nc = nested->AddComponent<Canvas>();
  // Without the override the nested canvas would sort with its parent at 0, behind "Top" at 10.
  // With it, the order of 20 applies to the whole subtree.
  nc->overrideSorting = true;
  nc->sortingOrder = 20;
  MakeTarget("lifted", nested, {0, 0, 100, 100});
  Frame();
  EXPECT_EQ(Raycast({50, 50}).gameObject->name, "lifted");
  // This point lies outside the 100 x 100 lifted target, so the comparison is again 10 against 0
  // and "topItem" wins.
  EXPECT_EQ(Raycast({300, 300}).gameObject->name, "topItem");
}

TEST_F(InputTest, ParentHandlesEventsForAChildWithoutHandlers) {
  GameObject* canvas = MakeCanvas("Canvas");
  Target* button = MakeTarget("button", canvas, {100, 100, 200, 100});
  button->hittable = false;  // the label on it is what gets hit
  GameObject* label = GameObject::CreateUI("label", button->gameObject());
  label->rectTransform()->Stretch();
  // Can be hit but implements no pointer handler, so the press has to climb from the label to its
  // parent, the button. The button's own hit test is off, which proves that the hit came through
  // the label.
  struct Label : Component, IRaycastTarget {
    bool raycastTarget() const override { return true; }
    bool HitTest(Vec2 p) const override { return RectContainsWorldPoint(rectTransform(), p); }
  };
  label->AddComponent<Label>();
  Frame();
  Tap({120, 120});
  EXPECT_EQ((Log{"button.down", "button.up", "button.click"}), log);
}

TEST_F(InputTest, DraggingPastTheThresholdMovesTheScrollAreaAndCancelsTheClick) {
  GameObject* canvas = MakeCanvas("Canvas");
  auto* area = MakeTarget<DragArea>("scroll", canvas, {0, 0, 1000, 500});
  Target* item = MakeTarget("item", area->gameObject(), {100, 100, 200, 100});
  (void)item;
  Frame();
  Drag({150, 150}, {0, 4});  // below the threshold: still a tap on the item
  EXPECT_EQ((Log{"item.down", "item.up", "item.click"}), log);
  log.clear();
  // Well past the threshold, so the press that began on the item turns into a drag of the scroll
  // area around it.
  Drag({150, 150}, {0, 100});
  ASSERT_GE(log.size(), 4u);
  EXPECT_EQ(log[0], "item.down");
  EXPECT_EQ(log[1], "scroll.beginDrag");
  EXPECT_EQ(log[2], "item.up");  // released without a click once the drag began
  EXPECT_EQ(log.back(), "scroll.endDrag");
  EXPECT_EQ(std::count(log.begin(), log.end(), "item.click"), 0);
  // The total covers the full 100 pixels, so the travel used up in reaching the threshold must not
  // be lost.
  EXPECT_NEAR(area->total.y, 100, 1.5f);
}

TEST_F(InputTest, ClippedPartsCannotBeHit) {
  GameObject* canvas = MakeCanvas("Canvas");
  struct Mask : Component, IClipper {
    bool ClipsChildren() const override { return true; }
  };
  GameObject* viewport = GameObject::CreateUI("viewport", canvas);
  RectTransform* vrt = viewport->rectTransform();
  // With anchors and pivot at the bottom-left corner, the viewport covers exactly 0 to 300 on both
  // axes, which keeps the row's numbers below easy to check.
  vrt->SetAnchors({0, 0}, {0, 0});
  vrt->SetPivot({0, 0});
  vrt->SetSizeDelta({300, 300});
  vrt->SetAnchoredPosition({0, 0});
  viewport->AddComponent<Mask>();
  MakeTarget("row", viewport, {0, 250, 300, 100});  // half of it sticks out above
  Frame();
  // The row spans y 250 to 350 and the viewport ends at 300. So 270 is inside both, while 320 is
  // inside the row but clipped away.
  EXPECT_EQ(Raycast({50, 270}).gameObject->name, "row");
  EXPECT_EQ(Raycast({50, 320}).gameObject, nullptr);
}

TEST_F(InputTest, ADestroyedPressTargetIsForgottenSafely) {
  GameObject* canvas = MakeCanvas("Canvas");
  Target* button = MakeTarget("button", canvas, {100, 100, 200, 100});
  Frame();
  // Press and release are injected separately, with frames between them, so that the button can be
  // destroyed while it is still held.
  MainLoop::InjectEvent(Mouse(SDL_MOUSEBUTTONDOWN, {150, 150}));
  Frame();
  Destroy(button->gameObject());
  Frame();
  MainLoop::InjectEvent(Mouse(SDL_MOUSEBUTTONUP, {150, 150}));
  EXPECT_NO_FATAL_FAILURE(Frame());
  // The release finds no press target any more, so neither "button.up" nor "button.click" may
  // follow.
  EXPECT_EQ((Log{"button.down"}), log);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

TEST_F(InputTest, WorldSpaceCanvasesAreHitThroughTheCameraAndBelowOverlays) {
  RenderHooks hooks;  // a camera showing 10 x 5 world units on the 1000 x 500 screen
  // Maps pixels to world units at 100 pixels per unit, with the world origin in the middle of the
  // screen: (550, 350) gives 5.5 - 5 = 0.5 and 3.5 - 2.5 = 1.
  hooks.screenToWorld = [](Vec2 p) { return Vec2{p.x / 100 - 5, p.y / 100 - 2.5f}; };
  SetRenderHooks(hooks);
  GameObject* food = GameObject::CreateUI("WordFood");
  food->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
  RectTransform* rt = food->rectTransform();
  rt->SetSizeDelta({2, 1});
  rt->SetPosition({1, 1, 0});  // covers world x 0..2, y 0.5..1.5
  food->AddComponent<Target>()->log = &log;
  Frame();
  EXPECT_EQ(Raycast({550, 350}).gameObject, food);  // world (0.5, 1)
  EXPECT_EQ(Raycast({450, 350}).gameObject, nullptr);  // world (-0.5, 1)
  // A screen overlay is on top of anything in the world.
  GameObject* canvas = MakeCanvas("Canvas");
  // Covers x 500 to 700 and y 300 to 500, so the point that hit the world canvas a moment ago now
  // lies under the panel as well.
  MakeTarget("panel", canvas, {500, 300, 200, 200});
  Frame();
  EXPECT_EQ(Raycast({550, 350}).gameObject->name, "panel");
  // Puts back empty hooks so that this camera mapping does not carry over into later tests.
  SetRenderHooks({});
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// Builds a touch event from a screen position. SDL gives finger positions as fractions of the
// window with y growing downwards, hence the division and the flip: on a 1000 x 500 screen, (100,
// 100) becomes (0.1, 0.8).
SDL_Event Finger(Uint32 type, SDL_FingerID id, Vec2 p) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = p.x / static_cast<float>(Screen::width);
  e.tfinger.y = 1 - p.y / static_cast<float>(Screen::height);
  return e;
}

// The mouse event SDL makes from the first finger, which must not count a second time.
SDL_Event FromTouch(SDL_Event mouse) {
  // SDL_Event is a union, so the touch marker has to be written to the member that matches the
  // event type.
  if (mouse.type == SDL_MOUSEMOTION) mouse.motion.which = SDL_TOUCH_MOUSEID;
  else mouse.button.which = SDL_TOUCH_MOUSEID;
  return mouse;
}

TEST_F(InputTest, FingersArePointersLikeTheMouseAndEachFingerKeepsItsOwnPress) {
  GameObject* canvas = MakeCanvas("Canvas");
  MakeTarget("left", canvas, {0, 0, 400, 500});
  MakeTarget("right", canvas, {600, 0, 400, 500});
  Frame();

  // The finger event and its mouse twin arrive in the same frame. If both counted, the log below
  // would hold a second "left.down".
  MainLoop::InjectEvent(Finger(SDL_FINGERDOWN, 7, {100, 100}));
  MainLoop::InjectEvent(FromTouch(Mouse(SDL_MOUSEBUTTONDOWN, {100, 100})));
  Frame();
  EXPECT_TRUE(Input::GetMouseButton(0)) << "the first finger is the primary button";
  MainLoop::InjectEvent(Finger(SDL_FINGERUP, 7, {100, 100}));
  MainLoop::InjectEvent(FromTouch(Mouse(SDL_MOUSEBUTTONUP, {100, 100})));
  Frame();
  EXPECT_EQ((Log{"left.down", "left.up", "left.click"}), log);
  EXPECT_FALSE(Input::GetMouseButton(0));

  // Two fingers at once: each release ends its own press.
  log.clear();
  MainLoop::InjectEvent(Finger(SDL_FINGERDOWN, 1, {100, 100}));
  MainLoop::InjectEvent(Finger(SDL_FINGERDOWN, 2, {800, 100}));
  Frame();
  EXPECT_EQ(Input::touchCount(), 2);
  // The finger that came second leaves first. Its release must end the press on "right" and leave
  // the one on "left" alone.
  MainLoop::InjectEvent(Finger(SDL_FINGERUP, 2, {800, 100}));
  Frame();
  EXPECT_TRUE(Input::GetMouseButton(0)) << "one finger still holds";
  MainLoop::InjectEvent(Finger(SDL_FINGERUP, 1, {100, 100}));
  Frame();
  // Each finger gets its own complete down, up and click, in the order in which the events were
  // injected.
  EXPECT_EQ((Log{"left.down", "right.down", "right.up", "right.click", "left.up", "left.click"}), log);
  EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
}  // namespace engine::test
