#pragma once
// Pointer events delivered to components. A press goes to the nearest object at or
// above the top-most raycast target that handles it; dragging starts once the pointer
// moved more than EventSystem::dragThreshold pixels. A click fires on release over the
// object that took the press, unless a different object took the drag.
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class GameObject;

struct PointerEventData {
  int pointerId = -1;        // -1 mouse, otherwise a finger id
  Vec2 position;             // screen pixels, origin bottom-left
  Vec2 delta;                // since the previous event
  Vec2 pressPosition;
  bool dragging = false;
  bool eligibleForClick = false;
  Ref<GameObject> pointerEnter;   // object under the pointer (raycast hit)
  Ref<GameObject> pointerPress;   // handler that took the press
  Ref<GameObject> pointerDrag;    // handler that takes drag events
  Ref<GameObject> rawPointerPress;// raycast hit at press time
  int clickCount = 0;
  bool used = false;
  void Use() { used = true; }
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
// Before the drag starts (a scroll view stops its inertia here).
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};

}  // namespace engine
