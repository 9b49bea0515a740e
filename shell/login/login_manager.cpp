/*
 * Runs a two-step sign-in form on one screen by showing and hiding its parts. Next checks the
 * number and asks for a code, InitProUI opens the code step, and Confirm trades the code for a
 * token, stores it and calls LoadUserData, which picks the next scene. Two flags steer this:
 * isShowResendButton decides between the countdown and the resend button, and
 * isSignedInAwaitingLoad makes Confirm skip the code and only load. The number sent to the service
 * is phoneNumString, not the field's current text.
 */
#include "shell/login/login_manager.h"

#include <memory>

#include "engine/render/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "service/calls/login_service.h"
#include "service/calls/user_current_level_list_service.h"
#include "shell/analytics/analytics_utils.h"
#include "shell/audio/audio_manager.h"
#include "shell/login/phone_num_utils.h"
#include "shell/motion/string_utils.h"
#include "shell/overlay/loading_manager.h"
#include "shell/overlay/toast_manager.h"
#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"
#include "shell/scene/scene_data.h"
#include "shell/startup/scene_routes.h"
#include "shell/startup/web_page_opener.h"

namespace ScenesScripts::LoginScene::Manager {
namespace {

using Public::AudioManager;
using Public::LoadingManager;
using Public::ToastManager;
using ToolAnalytics::AnalyticsEvent;
using ToolAnalytics::AnalyticsUtils;
using ToolsProject::SceneData;

constexpr const char* kSceneName = "LoginScene";
constexpr int kCodeLength = 6;

void SetShown(const engine::Ref<engine::GameObject>& obj, bool shown) {
  if (obj) obj->SetActive(shown);
}

// For a component the whole object it sits on is switched. Refs to a GameObject take the plain
// overload above, which wins over the template.
template <class T>
void SetShown(const engine::Ref<T>& component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}

// An unset button is skipped silently, so the scene must fill the refs before Start runs.
void Wire(const engine::Ref<engine::Button>& button, std::function<void()> handler) {
  if (button) button->onClick.AddListener(std::move(handler));
}

std::string CleanedText(const engine::Ref<engine::InputField>& field) {
  return field ? Tools::StringUtils::ChangeInputText(field->text()) : std::string();
}

}  // namespace

void LoginManager::Awake() { Instance = this; }

void LoginManager::OnDestroy() {
  // Clears the pointer only if it is still this object's, so a newer screen that has already taken
  // Instance keeps it.
  if (Instance == this) Instance = nullptr;
}

void LoginManager::Start() {
  AnalyticsUtils::Event(AnalyticsEvent::LoginSceneEnter);
  SceneData::FromScene = kSceneName;
  Wire(nextButton, [this] { Next(); });
  Wire(returnButton, [this] { Return(); });
  Wire(confirmButton, [this] { Confirm(); });
  Wire(resendButton, [this] { ResendCode(); });
  Wire(userAgreementButton, [this] { OpenUserAgreement(); });
  Wire(privacyPolicyButton, [this] { OpenPrivacyPolicy(); });
  InitPreUI();
}

void LoginManager::InitPreUI() {
  // Going back to the phone step gives up the pending load, so the next Confirm checks a code
  // again.
  isSignedInAwaitingLoad = false;
  SetShown(returnButton, false);
  SetShown(confirmButton, false);
  SetShown(nextButton, true);
  SetShown(phoneNumInputObject, true);
  SetShown(vertificationCodeInputObject, false);
  // The countdown must not outlive the code step: on reaching 0 it calls InitProUI, which would
  // pull the user off the phone step.
  if (countdownRoutine) StopCoroutine(countdownRoutine);
}

void LoginManager::InitProUI() {
  SetShown(phoneNumInputObject, false);
  SetShown(vertificationCodeInputObject, true);
  SetShown(confirmButton, true);
  SetShown(returnButton, true);
  SetShown(nextButton, false);
  // Shows either the resend button or the waiting panel, never both. Entering with the flag false
  // starts the countdown from 60 again, also after Return and Next with the same number.
  if (isShowResendButton) {
    SetShown(resendButton, true);
    SetShown(waitTimePanelObject, false);
  } else {
    SetShown(waitTimePanelObject, true);
    SetShown(resendButton, false);
    StartCountdown();
  }
}

bool LoginManager::CheckAgreement() {
  // A missing toggle counts as not agreed.
  if (agreementToggle && agreementToggle->isOn()) return true;
  ToastManager::Toast("请阅读并同意用户协议和隐私政策");
  return false;
}

void LoginManager::Next() {
  AudioManager::PlayButtonClickSound();
  if (!CheckAgreement()) return;
  // Reached only once the agreement box is ticked.
  AnalyticsUtils::StartAnalytics();
  const std::string number = CleanedText(phoneText);
  if (!Utils::PhoneNumUtils::IsValidChinesePhoneNumber(number)) {
    ToastManager::Toast("请填写正确的手机号");
    return;
  }
  // Coming back with the same number reopens the code step without sending another message.
  if (number == phoneNumString) {
    InitProUI();
    return;
  }
  // Kept because ResendCode and Confirm use this number after the field is hidden.
  phoneNumString = number;
  SendCode(number);
}

void LoginManager::SendCode(const std::string& phoneNum) {
  LoadingManager::ShowLoading();
  PublicServer::LoginService::SendSmsCode(this, phoneNum, 1, [this] {
    // Cleared before InitProUI, which then takes the countdown branch; this is how a resend starts
    // a new wait.
    isShowResendButton = false;
    InitProUI();
  });
}

void LoginManager::StartCountdown() {
  // Stops the earlier run so that two countdowns never write the same label.
  if (countdownRoutine) StopCoroutine(countdownRoutine);
  countdownRoutine = StartCoroutine(CountdownRoutine());
}

engine::Routine LoginManager::CountdownRoutine() {
  int count = kResendSeconds;
  isShowResendButton = false;
  SetShown(resendButton, false);
  SetShown(vertiTimeText, true);
  while (true) {
    // Shows 60 down to 1, one second each, and ends at 0 after 60 waits.
    if (count <= 0) {
      // Must be set before InitProUI. With the flag false, InitProUI would call StartCountdown and
      // stop the very routine that is running here.
      isShowResendButton = true;
      InitProUI();
      co_return;
    }
    if (vertiTimeText) vertiTimeText->SetText("(" + std::to_string(count) + "秒)");
    co_await engine::WaitForSeconds(1);
    --count;
  }
}

void LoginManager::ResendCode() { SendCode(phoneNumString); }

void LoginManager::Return() {
  AudioManager::PlayButtonClickSound();
  InitPreUI();
}

void LoginManager::Confirm() {
  AudioManager::PlayButtonClickSound();
  if (!CheckAgreement()) return;
  if (isSignedInAwaitingLoad) {
    LoadUserData();
    return;
  }
  const std::string code = CleanedText(vertificationCodeText);
  // Counts characters, not bytes, in the cleaned text.
  if (engine::utf8::Length(code) != kCodeLength) {
    ToastManager::Toast("请正确填写验证码");
    return;
  }
  LoadingManager::ShowLoading();
  PublicServer::LoginService::GetLoginRequestData(
      this, phoneNumString, code,
      [this](std::shared_ptr<PublicServer::LoginResponseModel> reply) {
        LoadingManager::HideLoading();
        // A reply without a token is no sign-in: storing "" would only bounce the
        // user back here after a "success" toast.
        if (!reply || !reply->data || reply->data->token.empty()) {
          ToastManager::Toast("验证失败！");
          return;
        }
        ToastManager::Toast("登陆成功");
        AnalyticsUtils::Event(AnalyticsEvent::LoginSceneSuccess);
        // The token is stored and the flag set before the load begins, so if the load fails,
        // Confirm can repeat it without a new code.
        ToolsPrefs::PrefsUtils::SetPreference<std::string>(ToolsPrefs::PrefsKey::TokenKey, reply->data->token);
        isSignedInAwaitingLoad = true;
        LoadUserData();
      },
      [] { LoadingManager::HideLoading(); });
}

void LoginManager::LoadUserData() {
  LoadingManager::ShowLoading();
  // Each outcome hides the loading overlay first. Three of them then change scene; the last one
  // stays here with isSignedInAwaitingLoad still set, so another tap on Confirm comes straight
  // back to this call.
  PublicServer::UserCurrentLevelListService::UserCurrentLevelList(
      this,
      [] {
        LoadingManager::HideLoading();
        Public::SceneRoutes::ToLoginScene();
      },
      [] {
        LoadingManager::HideLoading();
        Public::SceneRoutes::ToChoiceBookScene(kSceneName);
      },
      [] {
        LoadingManager::HideLoading();
        Public::SceneRoutes::ToMainChoiceLevelScene();
      },
      [] { LoadingManager::HideLoading(); }, true);
}

void LoginManager::OpenUserAgreement() {
  AudioManager::PlayButtonClickSound();
  Public::WebPageOpener::OpenCommonInfoPage(this, PublicServer::CommonInfoParameter::YHFWXY, "用户协议", kSceneName);
}

void LoginManager::OpenPrivacyPolicy() {
  AudioManager::PlayButtonClickSound();
  Public::WebPageOpener::OpenCommonInfoPage(this, PublicServer::CommonInfoParameter::YSZC, "隐私政策", kSceneName);
}

}  // namespace ScenesScripts::LoginScene::Manager
