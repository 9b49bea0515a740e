/*
 * Runs the layout controllers in tree order and provides the helpers that measure and place items.
 * Enabled controllers sit in one static list; Run picks the active ones, sorts them from parents
 * to children and calls SetLayout on them for the horizontal axis before the vertical.
 * GetLayoutProps merges the sizes an object reports, and SetChildAlongAxis writes a child's
 * anchors, size and position only where they differ.
 */
#include "engine/ui/layout_utility.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/core/dirty.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"

namespace engine {
namespace {

struct Entry {
  int depth;
  LayoutController* controller;
};

std::vector<LayoutController*>& Registered() {
  static std::vector<LayoutController*> list;
  return list;
}

int Depth(const GameObject* o) {
  int d = 0;
  for (; o; o = o->parent()) ++d;
  return d;
}

// One order list per nesting level: a controller may force a rebuild of another subtree
// from its SetLayout, and that inner pass must not clear the list the outer one walks.
// The lists are kept, so a settled frame allocates nothing.
// A deque: growing it keeps the outer passes' lists where they are.
std::deque<std::vector<Entry>>& OrderLists() {
  static std::deque<std::vector<Entry>> lists;
  return lists;
}
int g_depth = 0;

void Run(const RectTransform* root) {
  auto& lists = OrderLists();
  if (static_cast<int>(lists.size()) <= g_depth) lists.resize(static_cast<std::size_t>(g_depth) + 1);
  std::vector<Entry>& order = lists[static_cast<std::size_t>(g_depth)];
  // The list is picked before g_depth rises, so a nested Run takes the next one; the destructor
  // restores the depth on every exit, including the early return.
  struct Nest {
    Nest() { ++g_depth; }
    ~Nest() { --g_depth; }
  } nest;
  order.clear();
  for (LayoutController* c : Registered()) {
    if (!c->isActiveAndEnabled()) continue;
    if (root && !c->gameObject()->IsChildOf(root->gameObject())) continue;
    // Doubling the depth leaves room for two steps per level: at depth 3 a fitter sorts at 6 and a
    // group at 7, both before the children's 8.
    order.push_back({Depth(c->gameObject()) * 2 + (c->isSelfController() ? 0 : 1), c});
  }
  if (order.empty()) return;
  std::sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) { return a.depth < b.depth; });
  for (int axis = 0; axis < 2; ++axis) {
    for (std::size_t i = 0; i < order.size(); ++i) {
      // A controller's own layout may have destroyed or disabled a later one.
      if (order[i].controller->isActiveAndEnabled()) order[i].controller->SetLayout(axis);
    }
  }
}

bool Differs(float a, float b) { return std::fabs(a - b) > 1e-4f; }

}  // namespace

bool IgnoresLayout(const RectTransform* rt) {
  if (!LayoutElement::AnyOn(rt->gameObject())) return false;
  // AnyOn also counts disabled elements, so enabled() still has to be checked here.
  for (const auto& c : rt->gameObject()->components()) {
    if (auto* e = dynamic_cast<const LayoutElement*>(c.get()); e && e->enabled() && e->ignoreLayout) return true;
  }
  return false;
}

LayoutProps GetLayoutProps(const RectTransform* rt, int axis) {
  const GameObject* obj = rt->gameObject();
  for (const auto& c : obj->components()) {
    // The first enabled group decides the sizes; texts and images on the same object are not
    // consulted here.
    if (auto* g = dynamic_cast<const LayoutGroup*>(c.get()); g && g->enabled()) {
      LayoutProps p = g->CalculateProps(axis);
      // A LayoutElement on the group's object still overrides what it is set to.
      for (const auto& c2 : obj->components()) {
        if (auto* e = dynamic_cast<const LayoutElement*>(c2.get()); e && e->enabled()) {
          float mn = axis == 0 ? e->minWidth() : e->minHeight();
          float pr = axis == 0 ? e->preferredWidth() : e->preferredHeight();
          float fl = axis == 0 ? e->flexibleWidth() : e->flexibleHeight();
          if (mn >= 0) p.min = mn;
          if (pr >= 0) p.preferred = pr;
          if (fl >= 0) p.flexible = fl;
        }
      }
      // Preferred may not fall below min: an element setting min 180 and preferred 150 ends with
      // 180 for both.
      p.preferred = std::max(p.preferred, p.min);
      return p;
    }
  }
  // Highest priority wins; equal priorities take the largest value.
  float values[3] = {0, 0, 0};
  int priorities[3] = {-1 << 30, -1 << 30, -1 << 30};
  for (const auto& c : obj->components()) {
    auto* e = dynamic_cast<const ILayoutElement*>(c.get());
    if (!e || !c->enabled()) continue;
    const float v[3] = {axis == 0 ? e->minWidth() : e->minHeight(), axis == 0 ? e->preferredWidth() : e->preferredHeight(),
                        axis == 0 ? e->flexibleWidth() : e->flexibleHeight()};
    const int prio = e->layoutPriority();
    // Priority is settled per value. If an element at priority 1 sets only min 150 and another at
    // 0 prefers 120, both count, and preferred is then raised to 150.
    for (int k = 0; k < 3; ++k) {
      if (v[k] < 0) continue;
      if (prio > priorities[k]) {
        priorities[k] = prio;
        values[k] = v[k];
      } else if (prio == priorities[k]) {
        values[k] = std::max(values[k], v[k]);
      }
    }
  }
  LayoutProps p{values[0], values[1], values[2]};
  p.preferred = std::max(p.preferred, p.min);
  return p;
}

void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
  Vec2 amin = child->anchorMin(), amax = child->anchorMax();
  // Positions are measured from the left or top edge, so both anchors must sit there first, 1
  // being the top since y grows upward.
  const float anchor = axis == 0 ? 0.f : 1.f;
  if (axis == 0 ? (amin.x != anchor || amax.x != anchor) : (amin.y != anchor || amax.y != anchor)) {
    if (axis == 0) {
      amin.x = amax.x = anchor;
    } else {
      amin.y = amax.y = anchor;
    }
    child->SetAnchors(amin, amax);
  }
  Vec2 sd = child->sizeDelta();
  if (Differs(axis == 0 ? sd.x : sd.y, size)) {
    (axis == 0 ? sd.x : sd.y) = size;
    child->SetSizeDelta(sd);
  }
  Vec2 ap = child->anchoredPosition();
  const Vec2 pivot = child->pivot();
  // Converts an edge distance to the pivot's position: pos 10, size 40 and a centred pivot give 30
  // horizontally and -30 vertically.
  const float want = axis == 0 ? pos + size * pivot.x : -pos - size * (1 - pivot.y);
  if (Differs(axis == 0 ? ap.x : ap.y, want)) {
    (axis == 0 ? ap.x : ap.y) = want;
    child->SetAnchoredPosition(ap);
  }
}

void SetChildPositionAlongAxis(RectTransform* child, int axis, float pos) {
  const Vec2 sd = child->sizeDelta();
  SetChildAlongAxis(child, axis, pos, axis == 0 ? sd.x : sd.y);
}

// An override has to call this, or the controller does not enter the list and is not run.
void LayoutController::OnEnable() {
  Registered().push_back(this);
  MarkDirty();
}

void LayoutController::OnDisable() {
  std::erase(Registered(), this);
  MarkDirty();
}

LayoutController::~LayoutController() { std::erase(Registered(), this); }

namespace LayoutSystem {
void Update() { Run(nullptr); }
void RebuildUnder(const RectTransform* root) {
  // Run treats null as no filter and would lay out everything, so a null root is stopped here.
  if (root) Run(root);
}
}  // namespace LayoutSystem

}  // namespace engine
