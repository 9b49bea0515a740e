#pragma once
// The suggestion dialog: a text field, cancel and confirm. A blank text just closes;
// a text the service accepted is thanked for and closes the dialog.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace ScenesScripts::SettingScene::Controllers {

class AdviceDialogController : public engine::Component {
 public:
  static inline AdviceDialogController* Instance = nullptr;

  engine::Ref<engine::GameObject> dialog;
  engine::Ref<engine::Button> confirmButton;
  engine::Ref<engine::Button> cancelButton;
  engine::Ref<engine::InputField> inputText;

  void ShowDialog();

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnConfirm();
  void Close();
};

}  // namespace ScenesScripts::SettingScene::Controllers
