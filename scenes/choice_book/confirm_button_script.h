#pragma once
// The confirm button's label: one look while the button is held down, another after.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace ItemScripts::ChoiceBook {

class ConfirmButtonScript : public engine::Component {
 public:
  engine::Ref<engine::Text> itemText;
  engine::TextStyle normalMaterial;
  engine::TextStyle pressedMaterial;

  void SetText(const std::string& text);
  // Hands both looks to the button on this object, which swaps them on press/release.
  void Awake() override;
};

}  // namespace ItemScripts::ChoiceBook
