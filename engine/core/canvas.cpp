/*
 * Keeps root canvases fitted to the screen's safe area and flattens the object tree into one list
 * in draw order. Canvases register themselves in a static list, which UpdateRootCanvases walks to
 * refit them. CollectCanvasItems walks down from the scene roots, passing alpha, interaction and
 * clip state from parent to child, puts the objects it finds under canvases into sort groups, then
 * orders the groups and writes out their items.
 */
#include "engine/core/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/dirty.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/rect_transform.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"

namespace engine {
namespace {
std::vector<Canvas*>& AllCanvases() {
  static std::vector<Canvas*> all;
  return all;
}
}  // namespace

// ---- Canvas ----

Canvas::Canvas() { AllCanvases().push_back(this); }

Canvas::~Canvas() {
  auto& all = AllCanvases();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

bool Canvas::isRootCanvas() const {
  for (GameObject* o = gameObject()->parent(); o; o = o->parent())
    if (o->GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() const {
  const Canvas* top = this;
  for (GameObject* o = gameObject()->parent(); o; o = o->parent())
    if (Canvas* c = o->GetComponent<Canvas>()) top = c;
  return const_cast<Canvas*>(top);
}

// Read through the root because FitToScreen returns early for a nested canvas and leaves its own
// scaleFactor_ untouched.
float Canvas::scaleFactor() const {
  const Canvas* root = isRootCanvas() ? this : rootCanvas();
  return root->scaleFactor_;
}

void Canvas::Awake() {
  if (!rectTransform()) Log::Error("Canvas on '" + gameObject()->name + "' needs a RectTransform (GameObject::CreateUI)");
  FitToScreen();
}

void Canvas::FitToScreen() {
  RectTransform* rt = rectTransform();
  if (!isRootCanvas()) return;  // nested canvases follow their root
  if (!rt || renderMode != RenderMode::ScreenSpaceOverlay) {
    scaleFactor_ = 1;
    return;
  }
  const ScreenInsets& in = Screen::safeArea;
  // Insets are held to 40% of the screen per side, so at least a fifth of each axis remains
  // however large the reported insets are.
  const float x0 = std::clamp(in.left, 0.f, Screen::width * 0.4f), x1 = std::clamp(in.right, 0.f, Screen::width * 0.4f);
  const float y0 = std::clamp(in.bottom, 0.f, Screen::height * 0.4f), y1 = std::clamp(in.top, 0.f, Screen::height * 0.4f);
  const float w = std::max(Screen::width - x0 - x1, 1.f), h = std::max(Screen::height - y0 - y1, 1.f);
  auto* scaler = GetComponent<CanvasScaler>();
  float scale = scaler ? scaler->ComputeScale(static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))) : 1.f;
  // Written as a negated test so that NaN falls back to 1 as well as zero and negative scales; the
  // size below is divided by this.
  if (!(scale > 0)) scale = 1;
  if (scale != scaleFactor_) MarkDirty();
  scaleFactor_ = scale;
  rt->SetAnchors(Vec2::zero(), Vec2::zero());
  rt->SetPivot({0.5f, 0.5f});
  // The size is in canvas units and the local scale turns it back into pixels: a 1266 x 585 safe
  // area at scale 0.5 gives a 2532 x 1170 canvas.
  rt->SetSizeDelta({w / scale, h / scale});
  rt->SetLocalRotation(Quaternion::identity());
  rt->SetLocalScale({scale, scale, 1});
  rt->SetPosition({x0 + w * 0.5f, y0 + h * 0.5f, 0});
}

void Canvas::UpdateRootCanvases() {
  auto& all = AllCanvases();
  for (size_t i = 0; i < all.size(); ++i) {
    Canvas* c = all[i];
    // Canvases join the list in their constructor, when they have no object yet, hence the null
    // test.
    if (c->gameObject() && c->gameObject()->activeInHierarchy() && !c->IsDestroying()) c->FitToScreen();
  }
}

// ---- CanvasScaler ----

float CanvasScaler::ComputeScale(int screenWidth, int screenHeight) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  // The smaller ratio wins, so both reference sides fit: 2048 x 1536 against 2532 x 1170 gives
  // min(0.81, 1.31) = 0.81, and the canvas becomes about 1899 units tall.
  if (screenMatchMode == ScreenMatchMode::Expand)
    return std::min(screenWidth / referenceResolution.x, screenHeight / referenceResolution.y);
  // Blending logarithms makes opposite ratios cancel: width ratio 2 and height ratio 0.5 at m =
  // 0.5 give 2^0 = 1, where a plain average would give 1.25.
  float logW = std::log2(screenWidth / referenceResolution.x);
  float logH = std::log2(screenHeight / referenceResolution.y);
  float m = Clamp01(matchWidthOrHeight);
  return std::pow(2.f, logW + (logH - logW) * m);
}

// ---- CanvasGroup ----

void CanvasGroup::SetAlpha(float a) {
  a = Clamp01(a);
  if (a == alpha_) return;
  alpha_ = a;
  MarkDirty();
}

void CanvasGroup::SetInteractable(bool v) {
  if (v == interactable_) return;
  interactable_ = v;
  MarkDirty();  // widgets tint differently when not interactable
}

void CanvasGroup::SetIgnoreParentGroups(bool v) {
  if (v == ignoreParentGroups_) return;
  ignoreParentGroups_ = v;
  MarkDirty();
}

// ---- draw order ----

namespace {
// What an object inherits from its ancestors. Visit takes it by value, so changes reach the
// object's descendants but not its siblings.
struct WalkState {
  int group = -1;
  Canvas* canvas = nullptr;
  float alpha = 1;
  bool interactable = true;
  bool blocks = true;
  bool clipped = false;
  Rect clip;
  bool world = false;
};

// A canvas that sorts on its own; seq is its place in hierarchy order and breaks ties.
struct SortGroup {
  Canvas* canvas;
  int order;
  bool world;
  int seq;
};

// Buffers of one traversal. flat and flatGroup run in parallel: flatGroup[i] is the index in
// groups of the item flat[i].
struct Collector {
  std::vector<SortGroup> groups;
  std::vector<CanvasItem> flat;
  std::vector<int> flatGroup;
  std::vector<int> groupOrder;

  void Visit(GameObject* o, WalkState st) {
    if (!o->activeInHierarchy() || o->IsDestroying()) return;
    Canvas* canvas = nullptr;
    CanvasGroup* cg = nullptr;
    bool clipsChildren = false;
    // Objects without traits skip the component scan but still yield an item when under a canvas,
    // and their children are still visited.
    if (detail::World::TraitsOf(o) != 0) {
      for (const auto& comp : o->components()) {
        Component* c = comp.get();
        unsigned char traits = detail::World::TraitsOf(c);
        if (!traits || c->IsDestroying()) continue;
        if (!canvas && (traits & detail::kTraitCanvas)) canvas = static_cast<Canvas*>(c);
        if (!cg && (traits & detail::kTraitCanvasGroup)) cg = static_cast<CanvasGroup*>(c);
        if (traits & detail::kTraitClipper)
          if (auto* clip = dynamic_cast<IClipper*>(c); clip && c->enabled() && clip->ClipsChildren())
            clipsChildren = true;
      }
    }
    if (canvas) {
      if (!canvas->enabled()) return;  // a disabled canvas shows nothing below it
      // The outermost canvas opens a group, as does a nested one that overrides sorting; other
      // nested canvases draw within the current group. A nested group keeps the world flag of the
      // canvas above it, whatever its own renderMode says.
      if (!st.canvas || canvas->overrideSorting) {
        bool world = st.canvas ? st.world : canvas->renderMode == RenderMode::WorldSpace;
        groups.push_back({canvas, canvas->sortingOrder, world, static_cast<int>(groups.size())});
        st.group = static_cast<int>(groups.size()) - 1;
        st.world = world;
      }
      st.canvas = canvas;
    }
    if (st.canvas) {
      if (cg && cg->enabled()) {
        // Ignoring parents replaces the inherited values instead of combining with them: under a
        // 0.5 group, a group of 0.8 yields 0.8 rather than 0.4.
        if (cg->ignoreParentGroups()) {
          st.alpha = cg->alpha();
          st.interactable = cg->interactable();
          st.blocks = cg->blocksRaycasts();
        } else {
          st.alpha *= cg->alpha();
          st.interactable = st.interactable && cg->interactable();
          st.blocks = st.blocks && cg->blocksRaycasts();
        }
      }
      CanvasItem item;
      item.object = o;
      item.canvas = st.canvas;
      item.sortCanvas = groups[static_cast<size_t>(st.group)].canvas;
      item.alpha = st.alpha;
      item.interactable = st.interactable;
      item.blocksRaycasts = st.blocks;
      item.clipped = st.clipped;
      item.clipRect = st.clip;
      item.worldSpace = st.world;
      flat.push_back(item);
      flatGroup.push_back(st.group);
      // Done after the item is stored, so a clipper limits its descendants and not itself. Nested
      // clips intersect, and carry on into canvases that sort on their own.
      if (clipsChildren) {
        if (auto* rt = o->rectTransform()) {
          Rect r = rt->worldRect();
          st.clip = st.clipped ? Rect::Intersect(st.clip, r) : r;
          st.clipped = true;
        }
      }
    }
    const auto& kids = o->children();
    for (size_t i = 0; i < kids.size(); ++i) Visit(kids[i], st);
  }
};
}  // namespace

void CollectCanvasItems(std::vector<CanvasItem>& out) {
  // The buffers are shared between calls, so calls must not overlap.
  static Collector col;  // buffers keep their capacity: no allocation in steady frames
  col.groups.clear();
  col.flat.clear();
  col.flatGroup.clear();
  for (GameObject* r : GameObject::Roots()) col.Visit(r, WalkState{});
  // Order groups: world-space first, then by sortingOrder, ties in hierarchy order.
  col.groupOrder.clear();
  for (size_t i = 0; i < col.groups.size(); ++i) col.groupOrder.push_back(static_cast<int>(i));
  auto before = [&](int a, int b) {
    const SortGroup& ga = col.groups[static_cast<size_t>(a)];
    const SortGroup& gb = col.groups[static_cast<size_t>(b)];
    if (ga.world != gb.world) return ga.world;
    if (ga.order != gb.order) return ga.order < gb.order;
    return ga.seq < gb.seq;
  };
  for (size_t i = 1; i < col.groupOrder.size(); ++i)  // insertion sort: few groups, no allocation
    for (size_t j = i; j > 0 && before(col.groupOrder[j], col.groupOrder[j - 1]); --j)
      std::swap(col.groupOrder[j], col.groupOrder[j - 1]);
  out.clear();
  if (col.groups.size() == 1) {
    out.insert(out.end(), col.flat.begin(), col.flat.end());
    return;
  }
  // Scans the flat list once per group, which keeps hierarchy order inside it: items in groups 0,
  // 1, 0 with group 1 sorted first come out as second, first, third.
  for (int g : col.groupOrder)
    for (size_t i = 0; i < col.flat.size(); ++i)
      if (col.flatGroup[i] == g) out.push_back(col.flat[i]);
}

}  // namespace engine
