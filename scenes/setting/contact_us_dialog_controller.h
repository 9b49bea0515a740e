#pragma once
// The contact dialog: the service's contact text and one button that closes it.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ScenesScripts::SettingScene::Controllers {

class ContactUsDialogController : public engine::Component {
 public:
  static inline ContactUsDialogController* Instance = nullptr;

  engine::Ref<engine::GameObject> dialog;
  engine::Ref<engine::Text> contactUsText;
  engine::Ref<engine::Button> confirmButton;

  void ShowDialog(const std::string& text);

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace ScenesScripts::SettingScene::Controllers
