#pragma once
// The user's avatar and nickname at the top of the map; tapping them opens settings.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace ScenesScripts::MainChoiceLevelScene::Controllers {

class HeadNameController : public engine::Component {
 public:
  engine::Ref<engine::Image> avatarImage;
  engine::Ref<engine::Text> nickNameText;
  engine::Ref<engine::Button> headButton;

  void Awake() override;
};

}  // namespace ScenesScripts::MainChoiceLevelScene::Controllers
