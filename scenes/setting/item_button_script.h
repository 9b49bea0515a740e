#pragma once
// One entry of the basic page's menu row: an icon over a caption whose text style
// changes while the entry is pressed.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/resources/sprite.h"
#include "engine/ui/text.h"

namespace engine {
class Image;
}

namespace ItemScripts::Setting {

class ItemButtonScript : public engine::Component {
 public:
  engine::Ref<engine::Text> itemText;
  engine::Ref<engine::Image> iconImage;
  engine::TextStyle normalMaterial;
  engine::TextStyle pressedMaterial;
  engine::Sprite iconSprite;
  std::string showText;

  void SetImage(const std::string& resourcePath);
  void SetText(const std::string& text);

  void Awake() override;
};

}  // namespace ItemScripts::Setting
