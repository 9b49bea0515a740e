/*
 * Declares the scrolling component as four pointer-drag handlers plus LateUpdate and OnDisable
 * overrides, which share the private state at the bottom of the class. Callers steer it through
 * the public settings, the stored velocity and the normalised positions. Both axes share
 * NormalizedOnAxis and SetNormalizedOnAxis, which take the axis as an index.
 */
#pragma once
// ScrollRect: drags its content inside a viewport (which clips it, see RectMask2D),
// glides on with inertia after a drag and springs back when pulled past the edges.
// Normalised positions run from 0 (left / bottom) to 1 (right / top).
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/ui/ui_event.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // defaults to this object's rect
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  UIEvent<Vec2> onValueChanged;

  Vec2 velocity() const { return velocity_; }
  // Only replaces the stored velocity; the content does not move during this call.
  void SetVelocity(Vec2 v) { velocity_ = v; }
  // Zeroes the velocity alone: the content stays where it is and dragging_ is left as it was.
  void StopMovement() { velocity_ = {}; }
  bool isDragging() const { return dragging_; }

  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float value);
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float value);
  Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vec2 v);

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Bounds {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
    // Compares both corners exactly, with no tolerance, so the smallest change in either one makes
    // two Bounds differ.
    bool operator==(const Bounds&) const = default;
  };
  RectTransform* View() const;
  void UpdateBounds() const;
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentAnchoredPosition(Vec2 position);
  float NormalizedOnAxis(int axis) const;
  void SetNormalizedOnAxis(float value, int axis);

  // These are mutable so that const methods such as UpdateBounds can write them.
  mutable Bounds viewBounds_, contentBounds_;
  Vec2 velocity_;
  bool dragging_ = false;
  Vec2 pointerStartLocal_, contentStartPosition_;
  Vec2 prevPosition_;
  Bounds prevViewBounds_, prevContentBounds_;
};

}  // namespace engine
