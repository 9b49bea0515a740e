#pragma once
// The start-up consent dialog: the user agreement and the privacy policy to read, agree
// (goes on with start-up) or cancel (quits the app).
#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
}

namespace ScenesScripts::SplashScene::Controllers {

class ShowReadPrivateAuthorityDialogController : public engine::Component {
 public:
  static inline ShowReadPrivateAuthorityDialogController* Instance = nullptr;

  engine::Ref<engine::GameObject> dialog;  // shown and hidden; this component stays active
  engine::Ref<engine::Button> userAgreementButton;
  engine::Ref<engine::Button> privacyPolicyButton;
  engine::Ref<engine::Button> agreeButton;
  engine::Ref<engine::Button> cancelButton;
  std::function<void()> agreeCallback;

  void Show(std::function<void()> agreeCallback);
  void Hide();

  // Builds the dialog on a canvas of its own, hidden.
  static ShowReadPrivateAuthorityDialogController* Create();

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace ScenesScripts::SplashScene::Controllers
