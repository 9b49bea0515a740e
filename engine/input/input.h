#pragma once
// Polled input state for scripts: keys held / pressed / released this frame, the
// primary pointer (mouse or first finger). Install() plugs input into the main loop;
// the app and the headless driver call it once.
#include <string>

#include "engine/core/math.h"
#include "engine/input/key_code.h"

namespace engine {

struct Input {
  static void Install();

  static bool GetKey(KeyCode key);      // held
  static bool GetKeyDown(KeyCode key);  // went down this frame
  static bool GetKeyUp(KeyCode key);    // went up this frame
  static bool anyKeyDown();
  // Button 0 is the primary pointer (left mouse button or a finger).
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vec2 mousePosition();  // screen pixels, origin bottom-left
  static int touchCount();
  // Text typed this frame (UTF-8), when no input field has focus too.
  static const std::string& inputString();
  // True if anything arrived in the last frame (keeps the loop awake).
  static bool hadActivity();
};

}  // namespace engine
