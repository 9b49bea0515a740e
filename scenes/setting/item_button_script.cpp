/*
 * Applies an entry's icon, caption and text styles to its widgets. Values held in the fields are
 * applied in Awake, while SetImage and SetText update both field and widget, so they work before
 * or after Awake.
 */
#include "scenes/setting/item_button_script.h"

#include "engine/core/game_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace ItemScripts::Setting {

void ItemButtonScript::Awake() {
  if (iconImage && iconSprite.valid()) iconImage->SetSprite(iconSprite);
  if (itemText) {
    itemText->SetText(showText);
    itemText->SetStyle(normalMaterial);
  }
  // The button swaps the caption's style on press and release.
  if (auto* button = GetComponent<engine::Button>()) {
    // The disabled state reuses the normal style, so only pressing changes the caption's look.
    button->styledText = itemText;
    button->swapTextStyle = true;
    button->normalTextStyle = normalMaterial;
    button->pressedTextStyle = pressedMaterial;
    button->disabledTextStyle = normalMaterial;
  }
}

void ItemButtonScript::SetImage(const std::string& resourcePath) {
  iconSprite = engine::Resources::LoadSprite(resourcePath);
  // An invalid sprite leaves the displayed icon unchanged.
  if (iconImage && iconSprite.valid()) iconImage->SetSprite(iconSprite);
}

void ItemButtonScript::SetText(const std::string& text) {
  showText = text;
  if (itemText) itemText->SetText(text);
}

}  // namespace ItemScripts::Setting
