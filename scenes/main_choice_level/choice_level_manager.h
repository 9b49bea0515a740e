#pragma once
// The level map screen: the book's name, the change-book and settings buttons, and the
// persistent strip of level cards shown while the map is open.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ScenesScripts::MainChoiceLevelScene::Manager {

class ChoiceLevelManager : public engine::Component {
 public:
  engine::Ref<engine::Button> selectBookButton;
  engine::Ref<engine::Button> settingButton;
  engine::Ref<engine::Text> titleText;

  void Start() override;
  void OnDestroy() override;
};

}  // namespace ScenesScripts::MainChoiceLevelScene::Manager
