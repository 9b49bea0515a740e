#pragma once
// Text entry: the focused component receives typed text (UTF-8, after the IME has
// composed it), the IME's composition while typing, and editing keys. Focus starts
// SDL text input; losing it stops it.
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/input/key_code.h"

namespace engine {

class ITextInputReceiver {
 public:
  virtual ~ITextInputReceiver() = default;
  virtual void OnTextInput(std::string_view utf8) = 0;
  // IME composition in progress ("" when it ends); cursor in code points.
  virtual void OnTextEditing(std::string_view composition, int cursor) {}
  virtual void OnEditKey(KeyCode key) {}  // Backspace, Delete, Return, arrows, Home, End
  virtual void OnFocusChanged(bool focused) {}
  // Screen rect (pixels, origin bottom-left) the IME window should stay clear of.
  virtual Rect TextInputScreenRect() const { return {}; }
};

// A field whose whole text can be replaced, as if the user selected all and typed.
class ITextInputTarget {
 public:
  virtual ~ITextInputTarget() = default;
  virtual void ReplaceText(const std::string& utf8) = 0;
};

}  // namespace engine
