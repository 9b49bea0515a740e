#pragma once
// The nickname dialog: a text field, cancel and confirm. A blank name is refused; a
// name the service accepted closes the dialog and goes to the change action.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace ScenesScripts::SettingScene::Controllers {

class ChangeNickNameDialogController : public engine::Component {
 public:
  static inline ChangeNickNameDialogController* Instance = nullptr;

  engine::Ref<engine::GameObject> dialog;
  engine::Ref<engine::Button> cancelButton;
  engine::Ref<engine::Button> confirmButton;
  engine::Ref<engine::InputField> nickNameInput;
  std::function<void(const std::string&)> changeCallback;  // the new nickname

  void ShowDialog(std::function<void(const std::string&)> changeAction);
  void ChangeUserInfo(const std::string& nickName);

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnConfirm();
  void Close();
};

}  // namespace ScenesScripts::SettingScene::Controllers
