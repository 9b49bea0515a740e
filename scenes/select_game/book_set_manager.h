#pragma once
// The game menu's header: book and level names, the level's gems, the back button.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ScenesScripts::SelectGameScene::Manager {

class BookSetManager : public engine::Component {
 public:
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Button> backButton;
  engine::Ref<engine::Text> diamondText;

  void Awake() override;
};

}  // namespace ScenesScripts::SelectGameScene::Manager
