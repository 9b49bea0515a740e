#pragma once
// The sound button of a game scene's top bar: a click sound, then the scene's sound
// dialog.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace ScenesScripts::Public {

class TopPanelSoundController : public engine::Component {
 public:
  engine::Ref<engine::Button> soundButton;

  void Start() override;

 private:
  static void OnSoundButton();
};

// The round speaker button ("soundButton") of `size` canvas units under `parent`, with
// its controller on the same object.
TopPanelSoundController* CreateTopPanelSoundButton(engine::GameObject* parent, float size = 150);

}  // namespace ScenesScripts::Public
