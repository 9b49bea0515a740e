/*
 * Keeps the pressed flag and turns the current state into a look. Pointer, enable and interactable
 * changes all end in UpdateVisual, which works out the look afresh from IsInteractable and
 * pressed_, so handlers change the flag first and call it last.
 */
#include "engine/ui/selectable.h"

#include "engine/core/canvas.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"

namespace engine {

void Selectable::SetInteractable(bool v) {
  if (v == interactable_) return;
  interactable_ = v;
  // Drops the press, so the control does not look pressed when it is switched on again and a late
  // pointer-up is ignored.
  if (!v) pressed_ = false;
  UpdateVisual();
}

bool Selectable::IsInteractable() const {
  if (!interactable_) return false;
  // The walk starts at this object, so a CanvasGroup beside the Selectable counts too.
  for (const GameObject* o = gameObject(); o; o = o->parent()) {
    if (const CanvasGroup* g = o->GetComponent<CanvasGroup>(); g && g->enabled()) {
      if (!g->interactable()) return false;
      // Tested after the group's own flag: a group that ignores its parents can still block this
      // control, but nothing above it can.
      if (g->ignoreParentGroups()) break;
    }
  }
  return true;
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { UpdateVisual(); }

void Selectable::OnDisable() {
  pressed_ = false;
  UpdateVisual();
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  UpdateVisual();
}

void Selectable::OnPointerUp(PointerEventData&) {
  // Tests pressed_ and not IsInteractable, so a release still clears the press if a group was
  // switched off meanwhile.
  if (!pressed_) return;
  pressed_ = false;
  UpdateVisual();
}

void Selectable::UpdateVisual() {
  const bool usable = IsInteractable();
  Graphic* g = targetGraphic.get();
  if (g && transition == Transition::ColorTint) {
    // Disabled wins over pressed. The multiplier below scales red, green and blue but leaves alpha
    // alone.
    Color c = !usable ? colors.disabledColor : pressed_ ? colors.pressedColor : colors.normalColor;
    c = {c.r * colors.colorMultiplier, c.g * colors.colorMultiplier, c.b * colors.colorMultiplier, c.a};
    g->SetTint(c);
  }
  if (auto* image = dynamic_cast<Image*>(g); image && transition == Transition::SpriteSwap) {
    // The normal sprite is taken once, before the first SetSprite, because later the image may be
    // showing a pressed or disabled sprite.
    if (!normalSpriteTaken_) {
      normalSprite_ = image->sprite();
      normalSpriteTaken_ = true;
    }
    const Sprite& s = !usable && spriteState.disabledSprite.valid() ? spriteState.disabledSprite
                      : pressed_ && spriteState.pressedSprite.valid() ? spriteState.pressedSprite
                                                                      : normalSprite_;
    image->SetSprite(s);
  }
  if (Text* t = styledText.get(); t && swapTextStyle) {
    t->SetStyle(!usable ? disabledTextStyle : pressed_ ? pressedTextStyle : normalTextStyle);
  }
}

}  // namespace engine
