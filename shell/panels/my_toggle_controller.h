#pragma once
// A toggle with a picture and a caption colour per state. SetToggle changes the state
// and the look without running onToggleCallback; a change by the user applies the look
// and then runs onToggleCallback with the new state.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/resources/sprite.h"

namespace engine {
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace ScenesScripts::Public {

class MyToggleController : public engine::Component {
 public:
  engine::Ref<engine::Toggle> toggle;
  std::function<void(bool)> onToggleCallback;
  engine::Ref<engine::Image> toggleImage;
  engine::Sprite selectedSprite;
  engine::Sprite unSelectedSprite;
  engine::Ref<engine::Text> toggleText;
  engine::Color selectedColor = engine::Color::white();
  engine::Color unSelectedColor = engine::Color::black();

  void SetToggle(bool isSelected);

  void Awake() override;
  void OnDestroy() override;

 private:
  void Listen();
  void StopListening();
  int listenerId_ = 0;
};

}  // namespace ScenesScripts::Public
