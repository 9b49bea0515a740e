/*
 * Scrolls a content rect within a view by dragging, inertia, elastic return or a normalized
 * position. UpdateBounds measures both rects in the view's local space, and CalculateOffset uses
 * those bounds to tell how far the content must shift to cover the view again, so the bounds have
 * to be fresh first. A drag places the content relative to where pointer and content started;
 * LateUpdate measures velocity meanwhile and uses it up after release. LateUpdate also compares
 * against the last recorded state to raise onValueChanged.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/time.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/screen_point.h"

namespace engine {
namespace {

// Turns an overshoot into a smaller visible stretch that approaches viewSize but never reaches it.
// For a view of 100, an overshoot of 100 gives (1 - 1 / 1.55) * 100, about 35.5; the sign is kept.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1)) * viewSize * (overStretching < 0 ? -1.f : 1.f);
}

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.get()) return v;
  return rectTransform();
}

void ScrollRect::UpdateBounds() const {
  RectTransform* view = View();
  RectTransform* c = content.get();
  if (!view) return;
  const Rect vr = view->rect();
  viewBounds_ = {{vr.x, vr.y}, {vr.xMax(), vr.yMax()}};
  if (!c) {
    contentBounds_ = {};
    return;
  }
  auto corners = c->GetWorldCorners();
  Vec2 mn{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  // Starts from the negated maximum because numeric_limits<float>::min() is the smallest positive
  // value, not the lowest one.
  Vec2 mx{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
  for (const Vec3& w : corners) {
    // All four corners are converted, so scaled or rotated content still gets an enclosing
    // axis-aligned box.
    const Vec2 p = view->InverseTransformPoint(w).xy();
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
  }
  // Content smaller than the view counts as view-sized, placed by its pivot.
  Vec2 size = mx - mn, centre = (mn + mx) * 0.5f;
  const Vec2 viewSize = viewBounds_.size(), pivot = c->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = At(viewSize, axis) - At(size, axis);
    if (excess > 0) {
      // Example: view 0 to 100, content 40 to 100, pivot 1. The excess is 40, so the centre moves
      // from 70 to 50 and the bounds become 0 to 100, growing away from the pivot side.
      At(centre, axis) -= excess * (At(pivot, axis) - 0.5f);
      At(size, axis) = At(viewSize, axis);
    }
  }
  contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

// Returns the correction needed if the content moved by `delta` from its measured bounds. It is
// zero on an axis that is switched off or where the view stays covered.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Vec2 mn = contentBounds_.min, mx = contentBounds_.max;
  if (horizontal) {
    mn.x += delta.x;
    mx.x += delta.x;
    const float maxOffset = viewBounds_.max.x - mx.x, minOffset = viewBounds_.min.x - mn.x;
    // A negative minOffset is a gap at the left: a view starting at 0 and content starting at 15
    // give -15, which pulls the content back. Content bounds are at least view-sized, so gaps
    // cannot open on both sides at once.
    if (minOffset < -0.001f) {
      offset.x = minOffset;
    } else if (maxOffset > 0.001f) {
      offset.x = maxOffset;
    }
  }
  if (vertical) {
    mn.y += delta.y;
    mx.y += delta.y;
    const float maxOffset = viewBounds_.max.y - mx.y, minOffset = viewBounds_.min.y - mn.y;
    if (maxOffset > 0.001f) {
      offset.y = maxOffset;
    } else if (minOffset < -0.001f) {
      offset.y = minOffset;
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
  RectTransform* c = content.get();
  if (!c) return;
  const Vec2 current = c->anchoredPosition();
  // A locked axis keeps its current position, whatever the caller worked out for it.
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position != current) {
    c->SetAnchoredPosition(position);
    UpdateBounds();
  }
}

float ScrollRect::NormalizedOnAxis(int axis) const {
  UpdateBounds();
  const float contentSize = At(contentBounds_.size(), axis), viewSize = At(viewBounds_.size(), axis);
  // With nothing to scroll the division would be by zero or negative, so the answer is just 0 or
  // 1.
  if (contentSize <= viewSize || std::fabs(contentSize - viewSize) < 1e-4f)
    return At(viewBounds_.min, axis) > At(contentBounds_.min, axis) ? 1.f : 0.f;
  // 0 means the left or bottom edges line up, 1 the right or top edges. A view of 0 to 100 with
  // content from -300 to 100 gives 300 / 300 = 1.
  return (At(viewBounds_.min, axis) - At(contentBounds_.min, axis)) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
  RectTransform* c = content.get();
  if (!c) return;
  LayoutSystem::RebuildUnder(c);  // positions depend on the settled content size
  UpdateBounds();
  const float hidden = At(contentBounds_.size(), axis) - At(viewBounds_.size(), axis);
  // Finds where the content's lower edge must be. For a view of 0 to 100, content of size 400 and
  // value 1, hidden is 300 and the edge goes to -300. The value is not clamped to 0..1.
  const float contentMin = At(viewBounds_.min, axis) - value * hidden;
  Vec2 position = c->anchoredPosition();
  const float target = At(position, axis) + contentMin - At(contentBounds_.min, axis);
  if (std::fabs(At(position, axis) - target) > 0.01f) {
    At(position, axis) = target;
    c->SetAnchoredPosition(position);
    // Stops leftover inertia from carrying the content away from the requested position.
    At(velocity_, axis) = 0;
    UpdateBounds();
  }
}

float ScrollRect::horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedOnAxis(1); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 0); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 1); }
void ScrollRect::SetNormalizedPosition(Vec2 v) {
  SetNormalizedOnAxis(v.x, 0);
  SetNormalizedOnAxis(v.y, 1);
}

// Pressing stops any coasting, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  RectTransform* view = View();
  if (!view || !content) return;
  UpdateBounds();
  // Pointer positions are taken in the view's space, which doesn't move with the content, so
  // scrolling doesn't disturb the measurement.
  pointerStartLocal_ = ScreenToLocalPoint(view, e.position);
  contentStartPosition_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  RectTransform* view = View();
  if (!dragging_ || !view || !content) return;
  UpdateBounds();
  const Vec2 local = ScreenToLocalPoint(view, e.position);
  // Works from the drag's start rather than adding up steps, so the content lines up with the
  // pointer again when it returns from beyond an edge.
  Vec2 position = contentStartPosition_ + (local - pointerStartLocal_);
  // The bounds describe the content where it is now, so the delta is taken from the current
  // position, not from the start.
  const Vec2 offset = CalculateOffset(position - content->anchoredPosition());
  position += offset;
  // The offset has already put the content back at the edge; elastic mode gives part of the
  // overshoot back. With offset -100 in a view of 100, it rests about 35.5 past the edge. Clamped
  // mode stays at the edge.
  if (movementType == MovementType::Elastic) {
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
  }
  SetContentAnchoredPosition(position);
}

// The velocity is kept, so LateUpdate can carry on the movement after release.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  UpdateBounds();
  const float dt = Time::unscaledDeltaTime;
  const Vec2 offset = CalculateOffset({});
  if (!dragging_ && dt > 0 && (offset != Vec2{} || velocity_ != Vec2{})) {
    Vec2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      // Each axis is handled separately: one can spring back from past its edge while the other is
      // still coasting.
      if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
        float speed = At(velocity_, axis);
        At(position, axis) = SmoothDamp(At(c->anchoredPosition(), axis), At(c->anchoredPosition(), axis) + At(offset, axis),
                                        speed, elasticity, dt);
        // Speeds below 1 unit per second count as rest, so the motion ends instead of creeping on.
        if (std::fabs(speed) < 1) speed = 0;
        At(velocity_, axis) = speed;
      } else if (inertia) {
        // The rate is the share of speed kept per second, so the result doesn't depend on frame
        // rate: at 0.25, two half-second steps keep 0.5 * 0.5 = 0.25, the same as one full second.
        At(velocity_, axis) *= std::pow(decelerationRate, dt);
        if (std::fabs(At(velocity_, axis)) < 1) At(velocity_, axis) = 0;
        At(position, axis) += At(velocity_, axis) * dt;
      } else {
        At(velocity_, axis) = 0;
      }
    }
    // Coasting may have gone past an edge in this step, so clamped mode corrects the new position
    // before it is applied.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia && dt > 0) {
    const Vec2 fresh = (c->anchoredPosition() - prevPosition_) / dt;
    // Blends towards the newest speed so one jerky frame doesn't decide the fling: a 0.02 s frame
    // contributes 20%, and one of 0.1 s or more replaces the old value.
    velocity_ = Vec2::Lerp(velocity_, fresh, std::min(1.f, dt * 10));
  }
  if (viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ || c->anchoredPosition() != prevPosition_) {
    // Default bounds mean nothing has been recorded yet; that first pass only stores a baseline
    // and raises no event.
    const bool first = prevViewBounds_ == Bounds{} && prevContentBounds_ == Bounds{};
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    // Has to come after the drag velocity above, which needs the previous position.
    prevPosition_ = c->anchoredPosition();
    if (!first) onValueChanged.Invoke(normalizedPosition());
  }
}

}  // namespace engine
