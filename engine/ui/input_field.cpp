/*
 * Edits one line of UTF-8 text and shows it through a label, a placeholder and a generated caret
 * image. Typed text, deletions and SetText all end in Apply, which filters the whole value, clamps
 * the caret, stores the text, refreshes the display and may notify. Text still being composed is
 * kept apart in composition_ and only spliced into the label. Focus changes arrive in
 * OnFocusChanged, which starts or stops the blinking and reports the end of an edit. caret_ counts
 * code points, so it is converted to a byte offset before the string is cut.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/input/event_system.h"
#include "engine/render/text_layout.h"
#include "engine/render/utf8.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

// `position` and `sofar` describe the characters already accepted, not the raw input, so a sign
// after rejected letters still counts as leading.
bool Allowed(InputField::ContentType type, char32_t cp, std::size_t position, std::u32string_view sofar) {
  switch (type) {
    case InputField::ContentType::Standard:
      return cp >= 0x20 && cp != 0x7F;  // no control characters in a single line
    case InputField::ContentType::IntegerNumber:
      return (cp >= U'0' && cp <= U'9') || (cp == U'-' && position == 0);
    case InputField::ContentType::DecimalNumber:
      return (cp >= U'0' && cp <= U'9') || (cp == U'-' && position == 0) ||
             (cp == U'.' && sofar.find(U'.') == std::u32string_view::npos);
    case InputField::ContentType::PhoneNumber:
      return (cp >= U'0' && cp <= U'9') || (cp == U'+' && position == 0);
  }
  return false;
}

}  // namespace

std::string InputField::Filter(std::string_view input, std::size_t) const {
  // Filters the whole candidate text so position rules (a leading '-') hold.
  std::u32string in = utf8::Decode(input), out;
  // Rejected characters are dropped without stopping the scan, and the limit counts only accepted
  // ones: "1a-2" as an integer becomes "12".
  for (char32_t cp : in) {
    if (characterLimit > 0 && static_cast<int>(out.size()) >= characterLimit) break;
    if (Allowed(contentType, cp, out.size(), out)) out.push_back(cp);
  }
  return utf8::Encode(out);
}

void InputField::Apply(std::string value, bool notify) {
  value = Filter(value, 0);
  // The caret is clamped before the equality test because it may lie beyond the filtered text even
  // when the text itself is unchanged.
  caret_ = std::min<int>(caret_, static_cast<int>(utf8::Length(value)));
  if (value == text_) {
    // The caret or the composition may have changed although the text did not, so the label still
    // needs a refresh.
    UpdateDisplay();
    return;
  }
  text_ = std::move(value);
  UpdateDisplay();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(const std::string& value) {
  // This is the unfiltered length; Apply pulls it back to the end of what the filter accepts.
  caret_ = static_cast<int>(utf8::Length(value));
  Apply(value, true);
}

void InputField::SetTextWithoutNotify(const std::string& value) {
  caret_ = static_cast<int>(utf8::Length(value));
  Apply(value, false);
}

void InputField::ReplaceText(const std::string& utf8Text) {
  // As a user would: focus, select all, type, confirm.
  ActivateInputField();
  caret_ = 0;
  // Emptying the text first makes SetText see a change, so onValueChanged fires even if the same
  // non-empty text is entered again.
  text_.clear();
  composition_.clear();
  SetText(utf8Text);
  DeactivateInputField();
}

void InputField::Start() {
  if (Text* t = textComponent.get()) {
    if (t->supportRichText()) t->SetSupportRichText(false);  // typed '<' must show as typed
    GameObject* caret = GameObject::CreateUI("Caret", t->gameObject());
    Image* img = caret->AddComponent<Image>();
    img->SetRaycastTarget(false);
    img->SetColor(caretColor);
    // The caret is hidden through its alpha, and its object stays active; Blink and PlaceCaret
    // switch it the same way.
    img->SetCanvasAlpha(0);
    caretImage_ = img;
  }
  UpdateDisplay();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  // A field disabled while being edited gives up focus, which also fires onEndEdit and stops the
  // blinking.
  if (focused_) DeactivateInputField();
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  EventSystem::SetFocus(this);
  if (!focused_) OnFocusChanged(true);  // focus could not reach the event system (no SDL)
}

void InputField::DeactivateInputField() {
  if (EventSystem::focused() == this) {
    EventSystem::SetFocus(nullptr);
  } else if (focused_) {
    OnFocusChanged(false);
  }
}

void InputField::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  ActivateInputField();
  caret_ = static_cast<int>(utf8::Length(text_));
  UpdateDisplay();
}

void InputField::OnFocusChanged(bool focused) {
  // Both the event system and the fallbacks in ActivateInputField and DeactivateInputField can
  // lead here; this test keeps a repeated call from starting a second blink or firing onEndEdit
  // twice.
  if (focused == focused_) return;
  focused_ = focused;
  composition_.clear();
  if (focused) {
    caret_ = static_cast<int>(utf8::Length(text_));
    caretVisible_ = true;
    blink_ = StartCoroutine(Blink());
  } else {
    StopCoroutine(blink_);
    caretVisible_ = false;
    // Listeners run with focused_ already false, and the refresh below comes after them, so text
    // they set is shown.
    onEndEdit.Invoke(text_);
  }
  UpdateDisplay();
}

Routine InputField::Blink() {
  while (true) {
    co_await WaitForSecondsRealtime(0.5);
    caretVisible_ = !caretVisible_;
    if (Image* img = caretImage_.get()) img->SetCanvasAlpha(caretVisible_ && composition_.empty() ? 1.f : 0.f);
  }
}

void InputField::OnTextInput(std::string_view typed) {
  if (!focused_ || !IsInteractable()) return;
  composition_.clear();
  // With the text "你a" and the caret at 1, the byte offset is 3, because the first character takes
  // three bytes.
  const std::size_t at = utf8::OffsetOf(text_, static_cast<std::size_t>(caret_));
  std::string candidate = text_.substr(0, at) + std::string(typed) + text_.substr(at);
  const std::string before = text_;
  const int typedLength = static_cast<int>(utf8::Length(Filter(typed, 0)));
  const std::string filtered = Filter(candidate, 0);
  // The caret moves past what was actually accepted.
  const int grew = static_cast<int>(utf8::Length(filtered)) - static_cast<int>(utf8::Length(before));
  // With a limit of 5, typing "56" after "1234" leaves "12345": the text grew by 1, so the caret
  // moves by 1 and not by 2.
  caret_ += std::clamp(grew, 0, typedLength);
  Apply(candidate, true);
}

void InputField::OnTextEditing(std::string_view composition, int) {
  if (!focused_) return;
  // text_ stays untouched until the composition is committed through OnTextInput, so no change
  // event fires here.
  composition_.assign(composition);
  UpdateDisplay();
}

void InputField::OnEditKey(KeyCode key) {
  if (!focused_) return;
  const int length = static_cast<int>(utf8::Length(text_));
  switch (key) {
    case KeyCode::Backspace:
      if (caret_ > 0) {
        // The two offsets enclose one whole code point, so a multi-byte character is never cut in
        // half.
        const std::size_t from = utf8::OffsetOf(text_, caret_ - 1), to = utf8::OffsetOf(text_, caret_);
        // The caret moves first because Apply redraws it at the current position.
        --caret_;
        Apply(text_.substr(0, from) + text_.substr(to), true);
      }
      break;
    case KeyCode::Delete:
      if (caret_ < length) {
        const std::size_t from = utf8::OffsetOf(text_, caret_), to = utf8::OffsetOf(text_, caret_ + 1);
        Apply(text_.substr(0, from) + text_.substr(to), true);
      }
      break;
    case KeyCode::LeftArrow: caret_ = std::max(0, caret_ - 1); UpdateDisplay(); break;
    case KeyCode::RightArrow: caret_ = std::min(length, caret_ + 1); UpdateDisplay(); break;
    case KeyCode::Home: caret_ = 0; UpdateDisplay(); break;
    case KeyCode::End: caret_ = length; UpdateDisplay(); break;
    // Giving up focus is what fires onEndEdit for Enter.
    case KeyCode::Return: DeactivateInputField(); break;
    default: break;
  }
}

Rect InputField::TextInputScreenRect() const {
  if (const RectTransform* rt = rectTransform()) return rt->worldRect();
  return {};
}

void InputField::UpdateDisplay() {
  if (Text* t = textComponent.get()) {
    if (composition_.empty()) {
      t->SetText(text_);
    } else {
      const std::size_t at = utf8::OffsetOf(text_, static_cast<std::size_t>(caret_));
      t->SetText(text_.substr(0, at) + composition_ + text_.substr(at));
    }
  }
  if (Graphic* p = placeholder.get()) {
    const bool show = text_.empty() && composition_.empty();
    if (p->gameObject()->activeSelf() != show) p->gameObject()->SetActive(show);
  }
  PlaceCaret();
}

void InputField::PlaceCaret() {
  Image* img = caretImage_.get();
  Text* t = textComponent.get();
  if (!img || !t) return;
  img->SetCanvasAlpha(focused_ && caretVisible_ && composition_.empty() ? 1.f : 0.f);
  // Measuring the text twice is only worth it while the caret can show.
  if (!focused_) return;
  // Caret x from the width of the text before it, as the label aligns it.
  TextLayoutSettings s;
  s.fontName = t->font();
  s.fontSize = static_cast<float>(t->fontSize());
  s.horizontalOverflow = HorizontalWrapMode::Overflow;
  // The label shows '<' literally, so the measurement must also treat markup as plain text.
  s.richText = false;
  s.bold = t->fontStyle() == FontStyle::Bold;
  const std::size_t at = utf8::OffsetOf(text_, static_cast<std::size_t>(caret_));
  const float before = LayoutText(std::string_view(text_).substr(0, at), s).preferredWidth;
  const float all = LayoutText(text_, s).preferredWidth;
  const Rect r = t->rectTransform()->rect();
  // The alignment values run in rows of three, so the remainder picks left, centre or right.
  const int column = static_cast<int>(t->alignment()) % 3;
  // Centred text 80 wide in a 200-wide rect starts at 60; with 30 before the caret, the caret
  // lands at 60 + 30 + 1 = 91.
  const float start = column == 0 ? 0.f : column == 1 ? (r.width - all) / 2 : r.width - all;
  RectTransform* crt = img->rectTransform();
  const float height = t->fontSize() * 1.2f;
  crt->SetAnchors({0, 0.5f}, {0, 0.5f});
  crt->SetPivot({0.5f, 0.5f});
  // A font size of 20 gives a caret 24 high, cut down to the label's height if that is smaller.
  crt->SetSizeDelta({caretWidth, std::min(height, r.height > 0 ? r.height : height)});
  crt->SetAnchoredPosition({std::max(0.f, start + before) + 1, 0});
}

}  // namespace engine
