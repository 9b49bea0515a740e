#include <gtest/gtest.h>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::test {
namespace {

class LayoutTest : public UiTest {
 protected:
  // Rect of a child relative to its parent's top-left corner, y growing downwards.
  static Rect FromTopLeft(GameObject* child) {
    const Rect p = child->parent()->rectTransform()->worldRect();
    const Rect c = child->rectTransform()->worldRect();
    return {c.x - p.x, p.yMax() - c.yMax(), c.width, c.height};
  }
};

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenWithPaddingSpacingAndAlignment) {
  struct Case {
    bool control, expand;
    TextAnchor alignment;
    float x[3], width[3], y, height;
  };
  // Parent 400 × 100, padding left 10 right 20 top 5 bottom 15, spacing 10, children
  // 50/60/70 wide and 30 high, one with a flexible LayoutElement.
  const Case cases[] = {
      // Fixed sizes, no expansion: packed from the left, vertically by alignment.
      {false, false, TextAnchor::UpperLeft, {10, 70, 140}, {50, 60, 70}, 5, 30},
      {false, false, TextAnchor::MiddleCenter, {95, 155, 225}, {50, 60, 70}, 30, 30},
      // Expansion without control: each child at the left of an equal share of the surplus.
      {false, true, TextAnchor::UpperLeft, {10, 126.667f, 253.333f}, {50, 60, 70}, 5, 30},
      // Controlled widths: preferred sizes, the flexible child takes the surplus; heights fill.
      {true, false, TextAnchor::UpperLeft, {10, 70, 140}, {50, 60, 240}, 5, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment) * 10 + c.control * 2 + c.expand);
    MainLoop::Reset();
    SetUp();
    GameObject* row = Item("Row", nullptr, {400, 100});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->padding = {10, 20, 5, 15};
    group->spacing = 10;
    group->childAlignment = c.alignment;
    group->childControlWidth = group->childControlHeight = c.control;
    group->childForceExpandWidth = group->childForceExpandHeight = c.expand;
    GameObject* kids[3];
    const float widths[3] = {50, 60, 70};
    for (int k = 0; k < 3; ++k) {
      kids[k] = Item("Child", row, {widths[k], 30});
      auto* e = kids[k]->AddComponent<LayoutElement>();
      e->preferredWidthValue = widths[k];
      e->preferredHeightValue = 30;
      e->flexibleHeightValue = 1;
      if (k == 2) e->flexibleWidthValue = 1;
    }
    Frame();
    for (int k = 0; k < 3; ++k) {
      const Rect r = FromTopLeft(kids[k]);
      EXPECT_NEAR(r.x, c.x[k], 0.01f) << "child " << k;
      EXPECT_NEAR(r.width, c.width[k], 0.01f);
      EXPECT_NEAR(r.y, c.y, 0.01f);
      EXPECT_NEAR(r.height, c.height, 0.01f);
    }
  }
}

TEST_F(LayoutTest, VerticalGroupWithFitterFollowsItsTexts) {
  GameObject* column = Item("Column", nullptr, {300, 10});
  column->rectTransform()->SetPivot({0.5f, 1});
  auto* group = column->AddComponent<VerticalLayoutGroup>();
  group->padding = {8, 8, 8, 8};
  group->spacing = 4;
  group->childControlWidth = group->childControlHeight = true;
  group->childForceExpandHeight = false;
  auto* fitter = column->AddComponent<ContentSizeFitter>();
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  Text* texts[2];
  for (int k = 0; k < 2; ++k) {
    texts[k] = Item("Label", column, {10, 10})->AddComponent<Text>();
    texts[k]->SetFontSize(24);
  }
  texts[0]->SetText("one line");
  texts[1]->SetText("一段会在三百像素宽的列里换行的中文文字，至少需要两行才能放下。");
  LayoutRebuilder::ForceRebuildLayoutImmediate(column->rectTransform());

  const float h0 = texts[0]->preferredHeight(), h1 = texts[1]->preferredHeight();
  EXPECT_GT(texts[1]->lineCount(), 1);
  EXPECT_GT(h1, h0 * 1.5f);
  EXPECT_NEAR(texts[0]->rectTransform()->rect().width, 284, 0.01f);  // width controlled: 300 − padding
  EXPECT_NEAR(column->rectTransform()->rect().height, 8 + h0 + 4 + h1 + 8, 0.01f);
  EXPECT_NEAR(FromTopLeft(texts[1]->gameObject()).y, 8 + h0 + 4, 0.01f);

  // Longer text: the fitter grows the column on the next frame, no explicit rebuild.
  texts[0]->SetText("one line\ntwo lines");
  Frame();
  EXPECT_NEAR(column->rectTransform()->rect().height, 8 + texts[0]->preferredHeight() + 4 + h1 + 8, 0.01f);
}

TEST_F(LayoutTest, GridWithFixedColumnsFillsRowsAndAligns) {
  GameObject* grid = Item("Grid", nullptr, {500, 400});
  auto* g = grid->AddComponent<GridLayoutGroup>();
  g->cellSize = {100, 50};
  g->spacing = {10, 20};
  g->padding = {5, 5, 7, 7};
  g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  g->constraintCount = 3;
  g->childAlignment = TextAnchor::UpperCenter;
  GameObject* cells[7];
  for (auto& c : cells) c = Item("Cell", grid, {1, 1});
  cells[6]->SetActive(false);  // inactive children take no cell
  Frame();
  // 3 columns take 320 of 490 inner width: centred, starting at 5 + 85.
  const float x0 = 5 + (490 - 320) / 2.f;
  for (int i = 0; i < 6; ++i) {
    const Rect r = FromTopLeft(cells[i]);
    EXPECT_NEAR(r.x, x0 + (i % 3) * 110, 0.01f) << i;
    EXPECT_NEAR(r.y, 7 + (i / 3) * 70, 0.01f) << i;
    EXPECT_NEAR(r.width, 100, 0.01f);
    EXPECT_NEAR(r.height, 50, 0.01f);
  }
  // Preferred height of the grid: two rows.
  auto* fitter = grid->AddComponent<ContentSizeFitter>();
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  Frame();
  EXPECT_NEAR(grid->rectTransform()->rect().height, 7 + 50 + 20 + 50 + 7, 0.01f);
}

TEST_F(LayoutTest, SettledLayoutLeavesTheFrameClean) {
  GameObject* grid = Item("Grid", nullptr, {500, 400});
  grid->AddComponent<GridLayoutGroup>();
  for (int i = 0; i < 20; ++i) Item("Cell", grid, {1, 1});
  Frames(2);
  Frame();
  EXPECT_TRUE(MainLoop::LastFrameIdle());
}

// Forces an immediate rebuild of another subtree from inside the frame's pass, as a
// panel that sizes itself to a label does.
class RebuildsOther : public LayoutController {
 public:
  RectTransform* other = nullptr;
  void SetLayout(int) override { LayoutRebuilder::ForceRebuildLayoutImmediate(other); }
};

TEST_F(LayoutTest, ARebuildForcedInsideThePassLeavesTheRestOfThePassIntact) {
  GameObject* side = Item("Side", nullptr, {100, 100});
  side->AddComponent<HorizontalLayoutGroup>();
  Item("SideChild", side, {10, 10});
  GameObject* forcer = Item("Forcer", nullptr, {100, 100});
  forcer->AddComponent<RebuildsOther>()->other = side->rectTransform();
  GameObject* row = Item("Row", forcer, {400, 100});
  auto* group = row->AddComponent<HorizontalLayoutGroup>();
  group->spacing = 10;
  group->childForceExpandWidth = false;
  GameObject* a = Item("A", row, {50, 30});
  GameObject* b = Item("B", row, {50, 30});
  Frame();
  EXPECT_NEAR(FromTopLeft(a).x, 0, 0.01f);
  EXPECT_NEAR(FromTopLeft(b).x, 60, 0.01f) << "the deeper group ran in the same pass";
}

// A reparent inside OnDestroy used to let a sibling be deleted without OnDisable, leaving
// its drawable and layout group in the per-frame lists.
class MovesAwayOnDestroy : public Component {
 public:
  void OnDestroy() override { gameObject()->SetParent(nullptr); }
};

TEST_F(LayoutTest, ObjectsDeletedWithoutTheirOnDisableLeaveNoEntryBehind) {
  GameObject* panel = Item("Panel", nullptr, {300, 300});
  Item("Mover", panel, {10, 10})->AddComponent<MovesAwayOnDestroy>();
  GameObject* list = Item("List", panel, {200, 200});
  list->AddComponent<VerticalLayoutGroup>();
  list->AddComponent<Text>()->SetText("x");
  Item("Row", list, {10, 10});
  Frame();
  Destroy(panel);
  Frames(3);  // layout and drawing walk their lists again
  RenderSystem::DrawFrame();
  EXPECT_EQ(canvas->childCount(), 0);
  EXPECT_EQ(GameObject::Roots().size(), 1u) << "the mover went with its tree";
}

}  // namespace
}  // namespace engine::test
