/*
 * Passes the label and its two looks to the Button on the same object, which then changes the text
 * style by itself.
 */
#include "scenes/choice_book/confirm_button_script.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"

namespace ItemScripts::ChoiceBook {

void ConfirmButtonScript::SetText(const std::string& text) {
  if (itemText) itemText->SetText(text);
}

void ConfirmButtonScript::Awake() {
  if (itemText) itemText->SetStyle(normalMaterial);
  auto* button = gameObject()->GetComponent<engine::Button>();
  if (!button) return;
  button->styledText = itemText;
  button->swapTextStyle = true;
  button->normalTextStyle = normalMaterial;
  button->pressedTextStyle = pressedMaterial;
  // The disabled state has no look of its own and reuses the normal one.
  button->disabledTextStyle = normalMaterial;
}

}  // namespace ItemScripts::ChoiceBook
