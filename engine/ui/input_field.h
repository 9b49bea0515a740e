#pragma once
// InputField: single-line text entry. A tap focuses it (SDL text input starts, so IMEs
// can compose Chinese); typed UTF-8 is filtered by the content type and the character
// limit (in characters, not bytes). The placeholder shows while the text is empty.
// onValueChanged fires on every change, onEndEdit when focus leaves or Enter is pressed.
#include <string>

#include "engine/core/coroutine.h"
#include "engine/input/text_input.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Image;

class InputField : public Selectable, public IPointerClickHandler, public ITextInputReceiver, public ITextInputTarget {
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, PhoneNumber };

  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  int characterLimit = 0;  // 0: no limit
  ContentType contentType = ContentType::Standard;
  Color caretColor = Color::FromBytes(50, 50, 50);
  float caretWidth = 3;
  UIEvent<const std::string&> onValueChanged;
  UIEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  void SetText(const std::string& value);
  void SetTextWithoutNotify(const std::string& value);
  bool isFocused() const { return focused_; }
  int caretPosition() const { return caret_; }  // code points
  const std::string& composition() const { return composition_; }
  void ActivateInputField();
  void DeactivateInputField();

  void Start() override;
  void OnDisable() override;
  void OnPointerClick(PointerEventData& e) override;
  void OnTextInput(std::string_view utf8) override;
  void OnTextEditing(std::string_view composition, int cursor) override;
  void OnEditKey(KeyCode key) override;
  void OnFocusChanged(bool focused) override;
  Rect TextInputScreenRect() const override;
  void ReplaceText(const std::string& utf8) override;

 private:
  std::string Filter(std::string_view input, std::size_t existingLength) const;
  void Apply(std::string value, bool notify);
  void UpdateDisplay();
  void PlaceCaret();
  Routine Blink();

  std::string text_;
  std::string composition_;
  int caret_ = 0;
  bool focused_ = false;
  bool caretVisible_ = false;
  Ref<Image> caretImage_;
  Coroutine blink_;
};

}  // namespace engine
