/*
 * Turns queued pointer input into calls on component handlers and passes typed text to one focused
 * receiver. DispatchPointers replays the queue in order: Down raycasts and records a
 * PointerEventData under the pointer's id, Move updates it and drives dragging, and Up removes it
 * and decides whether the press was a click. Focus lives in the same EventState; SetFocus changes
 * it and the Forward functions read it. Handlers may destroy objects, so the recorded targets are
 * weak references that can turn null between calls.
 */
#include "engine/input/event_system.h"

#include <SDL.h>

#include <map>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/screen.h"
#include "engine/input/input_state.h"
#include "engine/input/pointer_events.h"
#include "engine/input/raycast.h"
#include "engine/input/text_input.h"

namespace engine {
namespace {
struct EventState {
  std::map<int, PointerEventData> pointers;  // pressed pointers by id
  Ref<Component> focus;
};
EventState& events() {
  static EventState s;
  return s;
}

// The nearest object at or above `start` with an active component implementing I.
template <class I>
GameObject* FindHandler(GameObject* start) {
  for (GameObject* o = start; o; o = o->parent()) {
    // An inactive or dying object is passed over, but the search goes on with its parent.
    if (!o->activeInHierarchy() || o->IsDestroying()) continue;
    for (const auto& c : o->components())
      if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled()) return o;
  }
  return nullptr;
}

// Calls `call` on every active component of `target` implementing I.
template <class I, class F>
bool Execute(GameObject* target, F&& call) {
  if (!target || target->IsDestroying()) return false;
  bool any = false;
  // Turns null if a handler destroys the target, which ends the loop. The size is read again on
  // each turn because a handler may change the component list.
  Ref<GameObject> keep = target;
  for (size_t i = 0; keep && i < target->components().size(); ++i) {
    Component* c = target->components()[i].get();
    auto* handler = dynamic_cast<I*>(c);
    if (!handler || !c->isActiveAndEnabled()) continue;
    any = true;
    SafeCall("pointer handler", target, [&] { call(handler); });
  }
  return any;
}

void Down(const detail::PointerInput& in) {
  EventState& s = events();
  PointerEventData e;
  e.pointerId = in.id;
  e.position = in.pos;
  e.pressPosition = in.pos;
  RaycastResult hit = Raycast(in.pos);
  e.pointerEnter = hit.gameObject;
  e.rawPointerPress = hit.gameObject;
  // Tapping outside the focused field ends editing.
  if (Component* f = s.focus.get())
    if (!hit.gameObject || !hit.gameObject->IsChildOf(f->gameObject())) EventSystem::SetFocus(nullptr);
  // A hit that is not interactable is still recorded below, but with no press or drag target.
  if (hit.gameObject && hit.interactable) {
    // A down handler wins over a click handler. If a child has only the former and its parent the
    // latter, the child becomes the press target and Up sends no click, since the two objects
    // differ.
    GameObject* press = FindHandler<IPointerDownHandler>(hit.gameObject);
    GameObject* click = FindHandler<IPointerClickHandler>(hit.gameObject);
    if (press) {
      e.pointerPress = press;
      e.eligibleForClick = true;
      Execute<IPointerDownHandler>(press, [&](IPointerDownHandler* h) { h->OnPointerDown(e); });
    } else if (click) {
      e.pointerPress = click;
      e.eligibleForClick = true;
    }
    // Searched separately from the press target, so a button inside a draggable list gets the
    // press while the list can still take the drag.
    if (GameObject* drag = FindHandler<IDragHandler>(hit.gameObject)) {
      e.pointerDrag = drag;
      Execute<IInitializePotentialDragHandler>(
          drag, [&](IInitializePotentialDragHandler* h) { h->OnInitializePotentialDrag(e); });
    }
  }
  s.pointers[in.id] = e;
}

void Move(const detail::PointerInput& in) {
  EventState& s = events();
  auto it = s.pointers.find(in.id);
  // Without a recorded press there is nothing to move, so hovering sends no events.
  if (it == s.pointers.end()) return;
  PointerEventData& e = it->second;
  // Must come before position is overwritten: moving from x = 100 to 104 gives a delta of 4.
  e.delta = in.pos - e.position;
  e.position = in.pos;
  GameObject* drag = e.pointerDrag.get();
  if (!drag) return;
  // Measured from the press point, so small moves add up. With the default threshold of 10 and a
  // press at x = 100, moving to 106 does nothing and reaching 110 starts the drag.
  if (!e.dragging && Vec2::Distance(e.pressPosition, in.pos) >= EventSystem::dragThreshold) {
    e.dragging = true;
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler* h) { h->OnBeginDrag(e); });
  }
  if (!e.dragging) return;
  // Another object took the drag: the pressed one is released without a click.
  if (e.pointerPress && e.pointerPress.get() != drag) {
    GameObject* press = e.pointerPress.get();
    e.eligibleForClick = false;
    // Cleared before the call, so Up later sends this object neither a second OnPointerUp nor a
    // click.
    e.pointerPress = nullptr;
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(e); });
  }
  // Tested again because the handlers above may have destroyed the drag target.
  if (e.pointerDrag) Execute<IDragHandler>(e.pointerDrag.get(), [&](IDragHandler* h) { h->OnDrag(e); });
}

void Up(const detail::PointerInput& in) {
  EventState& s = events();
  auto it = s.pointers.find(in.id);
  if (it == s.pointers.end()) return;
  // Works on a copy and erases the entry first, so the data stays valid even if a handler clears
  // the pointer map.
  PointerEventData e = it->second;
  s.pointers.erase(it);
  e.delta = in.pos - e.position;
  e.position = in.pos;
  RaycastResult hit = Raycast(in.pos);
  e.pointerEnter = hit.gameObject;
  // A click needs the release to resolve to the pressed object. Sliding off a button before
  // letting go gives it OnPointerUp but no OnPointerClick.
  GameObject* clickUnder =
      hit.gameObject && hit.interactable ? FindHandler<IPointerClickHandler>(hit.gameObject) : nullptr;
  if (GameObject* press = e.pointerPress.get()) {
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(e); });
    if (e.eligibleForClick && press == clickUnder) {
      e.clickCount = 1;
      Execute<IPointerClickHandler>(press, [&](IPointerClickHandler* h) { h->OnPointerClick(e); });
    }
  }
  // Sent only if the threshold was passed, so it pairs with an earlier OnBeginDrag.
  if (e.dragging && e.pointerDrag)
    Execute<IEndDragHandler>(e.pointerDrag.get(), [&](IEndDragHandler* h) { h->OnEndDrag(e); });
}

ITextInputReceiver* FocusedReceiver() {
  Component* c = events().focus.get();
  return c ? dynamic_cast<ITextInputReceiver*>(c) : nullptr;
}
}  // namespace

namespace detail {

void DispatchPointers() {
  auto& queue = Input().pointerQueue;
  // Handlers may load scenes or destroy objects; events refer to objects by Ref.
  for (size_t i = 0; i < queue.size(); ++i) {
    // Taken by value, since a handler that adds to the queue could move its storage; added entries
    // are handled in this same loop.
    PointerInput in = queue[i];
    switch (in.type) {
      case PointerInput::Type::Down: Down(in); break;
      case PointerInput::Type::Move: Move(in); break;
      case PointerInput::Type::Up: Up(in); break;
    }
  }
  queue.clear();
}

void ResetPointers() { events().pointers.clear(); }

void ForwardText(const char* utf8) {
  if (auto* r = FocusedReceiver()) {
    Component* c = events().focus.get();
    SafeCall("text input", c->gameObject(), [&] { r->OnTextInput(utf8); });
  }
}

// True means that a receiver had focus, not that it used the text.
bool ForwardEditing(const char* utf8, int cursor) {
  auto* r = FocusedReceiver();
  if (!r) return false;
  Component* c = events().focus.get();
  SafeCall("text editing", c->gameObject(), [&] { r->OnTextEditing(utf8, cursor); });
  return true;
}

bool ForwardEditKey(KeyCode key) {
  auto* r = FocusedReceiver();
  if (!r) return false;
  Component* c = events().focus.get();
  SafeCall("edit key", c->gameObject(), [&] { r->OnEditKey(key); });
  return true;
}

void CheckFocusAlive() {
  EventState& s = events();
  if (s.focus.get() == nullptr) {
    if (s.focus != Ref<Component>()) s.focus.reset();
    return;
  }
  // Goes through SetFocus so that a disabled receiver is told it lost focus and SDL text input
  // stops.
  if (!s.focus->isActiveAndEnabled()) EventSystem::SetFocus(nullptr);
}

}  // namespace detail

namespace EventSystem {

void SetFocus(Component* receiver) {
  EventState& s = events();
  Component* old = s.focus.get();
  if (old == receiver) return;
  auto* newReceiver = receiver ? dynamic_cast<ITextInputReceiver*>(receiver) : nullptr;
  if (receiver && !newReceiver) return;  // not a text field
  // Assigned before the callbacks, so focused() already returns the new receiver while the old one
  // is being told.
  s.focus = receiver;
  if (old)
    if (auto* r = dynamic_cast<ITextInputReceiver*>(old))
      SafeCall("focus", old->gameObject(), [&] { r->OnFocusChanged(false); });
  if (newReceiver) {
    Rect rc = newReceiver->TextInputScreenRect();
    // SDL counts y from the top, so the rect's upper edge is flipped: with a height of 585, a rect
    // at y = 100 that is 40 high has yMax 140 and lands at 445.
    SDL_Rect sr{static_cast<int>(rc.x), static_cast<int>(Screen::height - rc.yMax()), static_cast<int>(rc.width),
                static_cast<int>(rc.height)};
    SDL_SetTextInputRect(&sr);
    SDL_StartTextInput();
    SafeCall("focus", receiver->gameObject(), [&] { newReceiver->OnFocusChanged(true); });
  } else {
    SDL_StopTextInput();
  }
}

Component* focused() { return events().focus.get(); }

// Casts a fresh ray at the last known position, whether or not a press is recorded.
bool IsPointerOverGameObject() { return Raycast(detail::Input().mousePosition).gameObject != nullptr; }

// Receivers and pressed objects get no callback here.
void Reset() {
  EventState& s = events();
  s.pointers.clear();
  s.focus.reset();
}

}  // namespace EventSystem
}  // namespace engine
