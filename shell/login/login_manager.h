#pragma once
// The phone sign-in screen: the phone step (number, next) and the code step (code,
// confirm, a 60-second countdown before the code can be asked for again, return), both
// behind the agreement box. A successful sign-in stores the token and routes on with
// the user, progress and level list.
#include <string>

#include "engine/core/component.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class InputField;
class Text;
class Toggle;
}  // namespace engine

namespace ScenesScripts::LoginScene::Manager {

class LoginManager : public engine::Component {
 public:
  static inline LoginManager* Instance = nullptr;

  engine::Ref<engine::InputField> phoneText;
  engine::Ref<engine::InputField> vertificationCodeText;
  engine::Ref<engine::Toggle> agreementToggle;
  engine::Ref<engine::Button> nextButton;
  engine::Ref<engine::Button> returnButton;
  engine::Ref<engine::Button> confirmButton;
  engine::Ref<engine::Button> resendButton;
  engine::Ref<engine::Button> userAgreementButton;
  engine::Ref<engine::Button> privacyPolicyButton;
  engine::Ref<engine::GameObject> waitTimePanelObject;
  engine::Ref<engine::Text> vertiTimeText;
  engine::Ref<engine::GameObject> phoneNumInputObject;
  engine::Ref<engine::GameObject> vertificationCodeInputObject;
  std::string phoneNumString;
  bool isShowResendButton = false;
  // Signed in, but the user or progress load after it failed: confirm retries the load
  // (the code is used up and the token is stored).
  bool isSignedInAwaitingLoad = false;
  engine::Coroutine countdownRoutine;

  // Seconds before the code may be asked for again.
  static constexpr int kResendSeconds = 60;

  void Next();
  void Return();
  void Confirm();
  void ResendCode();
  void OpenUserAgreement();
  void OpenPrivacyPolicy();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void InitPreUI();
  void InitProUI();
  void SendCode(const std::string& phoneNum);
  void StartCountdown();
  engine::Routine CountdownRoutine();
  void LoadUserData();
  bool CheckAgreement();
};

}  // namespace ScenesScripts::LoginScene::Manager
