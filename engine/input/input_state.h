#pragma once
// Shared state of the input library: key and pointer state, and the pointer events
// waiting for dispatch this frame.
#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/key_code.h"

namespace engine::detail {

struct PointerInput {
  enum class Type { Down, Move, Up };
  Type type;
  int id;     // -1 mouse, otherwise a finger
  Vec2 pos;   // screen pixels, origin bottom-left
};

struct InputState {
  static constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
  std::array<bool, kKeys> held{}, down{}, up{};
  std::array<bool, 3> mouseHeld{}, mouseDown{}, mouseUp{};
  Vec2 mousePosition;
  int touches = 0;
  std::string typed;
  bool activity = false;
  std::vector<PointerInput> pointerQueue;
};
InputState& Input();

void DispatchPointers();    // event_system.cpp
void ResetPointers();       // event_system.cpp
void ForwardText(const char* utf8);                 // to the focused receiver
bool ForwardEditing(const char* utf8, int cursor);  // true if a receiver took it
bool ForwardEditKey(KeyCode key);
void CheckFocusAlive();

}  // namespace engine::detail
