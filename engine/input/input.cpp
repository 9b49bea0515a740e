/*
 * Translates SDL events into polled key, button and pointer state plus a queue of pointer events.
 * Install hands the main loop four functions: BeginFrame clears the per-frame data, HandleEvent
 * fills it in, DispatchPointers works off the queue and ResetAll restores the start state. Text
 * and edit keys go to the focused receiver at once, while pointer events wait in the queue. The
 * getters only read the shared InputState.
 */
#include "engine/input/input.h"

#include <SDL.h>

#include "engine/core/main_loop.h"
#include "engine/core/screen.h"
#include "engine/input/event_system.h"
#include "engine/input/input_state.h"

namespace engine {
namespace detail {
InputState& Input() {
  static InputState s;
  return s;
}
}  // namespace detail

namespace {
using detail::InputState;
using detail::PointerInput;

// Keys not listed become None, which HandleEvent drops after noting the activity.
KeyCode MapKey(SDL_Keycode k) {
  switch (k) {
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_w: return KeyCode::W;
    case SDLK_a: return KeyCode::A;
    case SDLK_s: return KeyCode::S;
    case SDLK_d: return KeyCode::D;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;  // the phone's back key
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    default: return KeyCode::None;
  }
}

// These keys reach the focused receiver as key codes; printable characters arrive through
// SDL_TEXTINPUT instead.
bool IsEditKey(KeyCode k) {
  switch (k) {
    case KeyCode::Backspace: case KeyCode::Delete: case KeyCode::Return:
    case KeyCode::LeftArrow: case KeyCode::RightArrow: case KeyCode::UpArrow: case KeyCode::DownArrow:
    case KeyCode::Home: case KeyCode::End: return true;
    default: return false;
  }
}

// Window coordinates (top-left origin, points) to screen pixels (bottom-left origin).
Vec2 FromWindow(int x, int y) {
  // The scale stays 1 when there is no window or its size is zero, which also avoids a division by
  // zero.
  float sx = 1, sy = 1;
  if (SDL_Window* w = MainLoop::window()) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    if (ww > 0 && wh > 0) {
      sx = static_cast<float>(Screen::width) / ww;
      sy = static_cast<float>(Screen::height) / wh;
    }
  }
  // The half aims at the middle of the window pixel. With a window half as wide as the screen, sx
  // is 2 and x = 10 gives 21.
  return {(x + 0.5f) * sx, Screen::height - (y + 0.5f) * sy};
}

// Differs from SDL's own numbering, where the middle button comes before the right one; other
// buttons give -1 and are ignored.
int MouseButtonIndex(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

// Must run before the frame's events, or their down and up flags would be lost. The held flags are
// left alone because they last until the release.
void BeginFrame() {
  InputState& s = detail::Input();
  s.down.fill(false);
  s.up.fill(false);
  s.mouseDown.fill(false);
  s.mouseUp.fill(false);
  s.typed.clear();
  s.activity = false;
  s.pointerQueue.clear();
  detail::CheckFocusAlive();
}

void HandleEvent(const SDL_Event& e) {
  InputState& s = detail::Input();
  switch (e.type) {
    case SDL_KEYDOWN: {
      s.activity = true;
      KeyCode k = MapKey(e.key.keysym.sym);
      if (k == KeyCode::None) break;
      auto i = static_cast<size_t>(k);
      // Auto-repeat does not count as a new press, but it still reaches the edit key call below,
      // so holding Backspace keeps deleting.
      if (!e.key.repeat) {
        s.held[i] = true;
        s.down[i] = true;
      }
      if (IsEditKey(k)) detail::ForwardEditKey(k);
      break;
    }
    case SDL_KEYUP: {
      s.activity = true;
      KeyCode k = MapKey(e.key.keysym.sym);
      if (k == KeyCode::None) break;
      // A key pressed and released within one frame ends with down and up both true and held
      // false, so polling held alone misses it.
      s.held[static_cast<size_t>(k)] = false;
      s.up[static_cast<size_t>(k)] = true;
      break;
    }
    case SDL_TEXTINPUT:
      s.activity = true;
      // Appended, because several text events can arrive in one frame.
      s.typed += e.text.text;
      detail::ForwardText(e.text.text);
      break;
    case SDL_TEXTEDITING:
      s.activity = true;
      detail::ForwardEditing(e.edit.text, e.edit.start);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;  // fingers arrive as finger events
      s.activity = true;
      int b = MouseButtonIndex(e.button.button);
      if (b < 0) break;
      bool isDown = e.type == SDL_MOUSEBUTTONDOWN;
      s.mousePosition = FromWindow(e.button.x, e.button.y);
      s.mouseHeld[static_cast<size_t>(b)] = isDown;
      (isDown ? s.mouseDown : s.mouseUp)[static_cast<size_t>(b)] = true;
      // Only the left button feeds the pointer queue; the other two can only be polled.
      if (b == 0)
        s.pointerQueue.push_back({isDown ? PointerInput::Type::Down : PointerInput::Type::Up, -1, s.mousePosition});
      break;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      s.mousePosition = FromWindow(e.motion.x, e.motion.y);
      // Plain hovering updates the position but neither queues an event nor counts as activity.
      if (s.mouseHeld[0]) {
        s.activity = true;
        s.pointerQueue.push_back({PointerInput::Type::Move, -1, s.mousePosition});
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      s.activity = true;
      // SDL gives finger positions as fractions from the top left: (0.5, 0.25) on a 1266 by 585
      // screen becomes (633, 438.75).
      Vec2 p{e.tfinger.x * Screen::width, (1 - e.tfinger.y) * Screen::height};
      // The mask keeps the low 31 bits, so the id is never negative and cannot clash with the
      // mouse's -1.
      int id = static_cast<int>(e.tfinger.fingerId & 0x7fffffff);
      PointerInput::Type t = e.type == SDL_FINGERDOWN ? PointerInput::Type::Down
                             : e.type == SDL_FINGERUP ? PointerInput::Type::Up
                                                      : PointerInput::Type::Move;
      // The first finger also drives the primary "mouse" button, as on phones.
      if (t == PointerInput::Type::Down) {
        // Only the change from no finger to one presses the button; further fingers just raise the
        // count.
        if (s.touches++ == 0) {
          s.mouseHeld[0] = true;
          s.mouseDown[0] = true;
        }
      } else if (t == PointerInput::Type::Up) {
        // The button is released when the last finger lifts, whichever came first. The check for a
        // positive count keeps an unmatched release from driving it below zero.
        if (s.touches > 0 && --s.touches == 0) {
          s.mouseHeld[0] = false;
          s.mouseUp[0] = true;
        }
      }
      // Follows the latest event of any finger, not just the first one.
      s.mousePosition = p;
      s.pointerQueue.push_back({t, id, p});
      break;
    }
    default: break;
  }
}

void ResetAll() {
  InputState& s = detail::Input();
  s = InputState{};
  detail::ResetPointers();
  EventSystem::Reset();
}
}  // namespace

void Input::Install() {
  SetInputBackend({BeginFrame, HandleEvent, detail::DispatchPointers, ResetAll});
}

bool Input::GetKey(KeyCode key) { return detail::Input().held[static_cast<size_t>(key)]; }
bool Input::GetKeyDown(KeyCode key) { return detail::Input().down[static_cast<size_t>(key)]; }
bool Input::GetKeyUp(KeyCode key) { return detail::Input().up[static_cast<size_t>(key)]; }
bool Input::anyKeyDown() {
  for (bool b : detail::Input().down)
    if (b) return true;
  return false;
}
// Numbers outside 0 to 2 read as not pressed instead of indexing past the array.
bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && detail::Input().mouseHeld[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && detail::Input().mouseDown[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && detail::Input().mouseUp[static_cast<size_t>(b)]; }
Vec2 Input::mousePosition() { return detail::Input().mousePosition; }
int Input::touchCount() { return detail::Input().touches; }
// Refers to the live buffer, which BeginFrame empties, so copy the text to keep it longer.
const std::string& Input::inputString() { return detail::Input().typed; }
bool Input::hadActivity() { return detail::Input().activity; }

}  // namespace engine
