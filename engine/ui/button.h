#pragma once
// Button: onClick fires when a press is released over the same button (a drag that
// leaves it, or a press while not interactable, does not click).
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UIEvent<> onClick;
  void OnPointerClick(PointerEventData& e) override;
  // Clicks as a user would (the automation runner and tests use the pointer path).
  void Press();
};

}  // namespace engine
