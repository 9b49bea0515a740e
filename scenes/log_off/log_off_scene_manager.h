#pragma once
// The account removal screen: the SMS code the service sent to the user's phone, a
// confirm and a back button. The login token is forgotten only once the service has
// removed the account.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace ScenesScripts::LogOffScene::Manager {

class LogOffSceneManager : public engine::Component {
 public:
  engine::Ref<engine::Button> confirmButton;
  engine::Ref<engine::Button> backButton;
  engine::Ref<engine::InputField> vertificationCodeText;  // the code typed by the user

  void Start() override;

 private:
  void Confirm();
};

}  // namespace ScenesScripts::LogOffScene::Manager
