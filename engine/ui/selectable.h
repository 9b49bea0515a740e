#pragma once
// Selectable: the shared part of buttons, toggles, sliders and input fields — the
// interactable flag (also off under a non-interactable CanvasGroup) and the pressed /
// disabled look: a colour tint or a sprite swap on the target graphic, plus an optional
// text style swap (e.g. another outline colour while pressed).
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/resources/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace engine {

class Image;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  enum class Transition { None, ColorTint, SpriteSwap };
  struct ColorBlock {
    Color normalColor = Color::white();
    Color pressedColor = Color::FromBytes(200, 200, 200);
    Color disabledColor = Color::FromBytes(200, 200, 200, 128);
    float colorMultiplier = 1;
  };
  struct SpriteState {
    Sprite pressedSprite;
    Sprite disabledSprite;
  };

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  SpriteState spriteState;
  Ref<Graphic> targetGraphic;  // defaults to a Graphic on the same object
  // Optional text look per state.
  Ref<Text> styledText;
  bool swapTextStyle = false;
  TextStyle normalTextStyle, pressedTextStyle, disabledTextStyle;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool v);
  // Own flag and every CanvasGroup above.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;

 protected:
  void UpdateVisual();

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  Sprite normalSprite_;
  bool normalSpriteTaken_ = false;
};

}  // namespace engine
