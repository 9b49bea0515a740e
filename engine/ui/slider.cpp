/*
 * Keeps a value inside a range and converts it to and from a 0 to 1 position along the slider.
 * Pointer input becomes a position in UpdateFromPointer, then a value in SetNormalizedValue, and
 * passes through Set, which clamps, stores, redraws and notifies in that order. UpdateVisuals goes
 * the other way and turns the value into anchors for the fill and the handle.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/ui/screen_point.h"

namespace engine {

float Slider::Clamp(float v) const {
  // The bounds are sorted first because std::clamp needs low <= high, and minValue_ may be above
  // maxValue_.
  v = std::clamp(v, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
  return wholeNumbers_ ? std::round(v) : v;
}

void Slider::SetMinValue(float v) {
  minValue_ = v;
  Set(value_, true);
  UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
  // Needed even when Set returns early: with value 5 in 0 to 10, raising the maximum to 20 keeps
  // the value but moves the position from 0.5 to 0.25.
  UpdateVisuals();
}
void Slider::SetWholeNumbers(bool v) {
  wholeNumbers_ = v;
  Set(value_, true);
  UpdateVisuals();
}
void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
  // An empty range would divide by zero, so it reads as position 0. A reversed range works: from
  // 10 to 0, value 8 gives -2 / -10 = 0.2.
  if (std::fabs(maxValue_ - minValue_) < 1e-6f) return 0;
  return Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::SetNormalizedValue(float v) { SetValue(minValue_ + (maxValue_ - minValue_) * Clamp01(v)); }

void Slider::Set(float v, bool notify) {
  const float clamped = Clamp(v);
  // An unchanged value stops here, so a listener that sets the same value again does not start a
  // loop.
  if (clamped == value_) return;
  value_ = clamped;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

// Set skips the redraw while the value equals the starting one, so the first look has to be
// applied here.
void Slider::Start() { UpdateVisuals(); }

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  const int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
  if (RectTransform* fill = fillRect.get()) {
    Vec2 amin{0, 0}, amax{1, 1};
    // The fill stretches from its starting edge: at 0.3 it spans anchors 0 to 0.3 along the axis,
    // or 0.7 to 1 when reversed.
    if (reverse) {
      (axis == 0 ? amin.x : amin.y) = 1 - n;
    } else {
      (axis == 0 ? amax.x : amax.y) = n;
    }
    if (fill->anchorMin() != amin || fill->anchorMax() != amax) fill->SetAnchors(amin, amax);
  }
  if (RectTransform* handle = handleRect.get()) {
    Vec2 amin = handle->anchorMin(), amax = handle->anchorMax();
    // Both anchors get the same place on the sliding axis, so the handle follows a point; its
    // anchors on the other axis are kept.
    const float at = reverse ? 1 - n : n;
    (axis == 0 ? amin.x : amin.y) = at;
    (axis == 0 ? amax.x : amax.y) = at;
    if (handle->anchorMin() != amin || handle->anchorMax() != amax) handle->SetAnchors(amin, amax);
  }
}

void Slider::UpdateFromPointer(Vec2 screenPoint) {
  // The area the fill or handle moves in: their parent's rect.
  RectTransform* area = nullptr;
  if (RectTransform* h = handleRect.get(); h && h->parent()) area = h->gameObject()->parent()->rectTransform();
  if (!area && fillRect && fillRect->parent()) area = fillRect->gameObject()->parent()->rectTransform();
  if (!area) area = rectTransform();
  if (!area) return;
  const Vec2 local = ScreenToLocalPoint(area, screenPoint);
  const Rect r = area->rect();
  const int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
  const float size = axis == 0 ? r.width : r.height;
  if (size <= 0) return;
  // Subtracting the rect's own origin makes this work for any pivot: with x = -100 and width 200,
  // local x -50 gives 50 / 200 = 0.25, or 0.75 after the flip. Points past the ends are clamped in
  // SetNormalizedValue.
  float n = axis == 0 ? (local.x - r.x) / size : (local.y - r.y) / size;
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1 - n;
  SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
  // The base call records the press and its look; the value then jumps to the pressed point
  // without waiting for a drag.
  Selectable::OnPointerDown(e);
  if (IsInteractable()) UpdateFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) UpdateFromPointer(e.position);
}

}  // namespace engine
