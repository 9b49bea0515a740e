#pragma once
// Routes the pointer stream to components (see pointer_events.h) and typed text to
// the focused receiver (see text_input.h).
#include "engine/core/math.h"

namespace engine {

class Component;
class GameObject;
class ITextInputReceiver;

namespace EventSystem {
inline float dragThreshold = 10;  // pixels

// `receiver` must be a Component implementing ITextInputReceiver (null clears focus).
void SetFocus(Component* receiver);
Component* focused();
// True if the pointer (mouse or last finger) is over a raycast target.
bool IsPointerOverGameObject();
// Objects currently pressed or dragged by any pointer are forgotten (engine reset).
void Reset();
}  // namespace EventSystem

}  // namespace engine
