#pragma once
// The avatar dialog: a preview of the chosen picture over a grid of the service's
// avatars. Confirming without a choice just closes; a choice goes to the service and,
// once accepted, to the change action.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace ScenesScripts::SettingScene::Controllers {

class ChangeAvatarDialogController : public engine::Component {
 public:
  static inline ChangeAvatarDialogController* Instance = nullptr;

  engine::Ref<engine::GameObject> dialog;
  engine::Ref<engine::Button> cancelButton;
  engine::Ref<engine::Button> confirmButton;
  std::function<void(const std::string&)> changeCallback;  // the new avatar address
  engine::Ref<engine::Image> showAvatarImage;              // preview
  std::string selectedAvatarUrl;

  void ShowDialog(const std::vector<std::string>& avatarUrls, std::function<void(const std::string&)> changeAction);
  void ChangeUserInfo(const std::string& avatarUrl);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowPreview(const std::string& url);
  void OnConfirm();
  void Close();
};

}  // namespace ScenesScripts::SettingScene::Controllers
