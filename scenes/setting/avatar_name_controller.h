#pragma once
// The user's avatar and nickname on the basic page, and the two ways to change them.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace ScenesScripts::SettingScene::Controllers {

class AvatarNameController : public engine::Component {
 public:
  engine::Ref<engine::Image> avatarImage;
  engine::Ref<engine::Text> nickNameText;
  engine::Ref<engine::Button> changeNickNameButton;
  engine::Ref<engine::Button> changePhotoButton;
  engine::Ref<engine::Button> changePhotoButton2;

  // Fetches the avatar list and opens the avatar dialog with it.
  void ChangePhotoOperation();

  void Awake() override;
};

}  // namespace ScenesScripts::SettingScene::Controllers
