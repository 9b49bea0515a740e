/*
 * Connects the settings screen's buttons to scene changes, web pages, service calls and dialogs.
 * Start attaches the handlers once, and from then on each tap runs by itself. Signing out and
 * removing the account go through a dialog first: the real work sits in a callback handed to
 * ShowDialogManager. Contact and version replies also come back through callbacks, which look up
 * the dialog instance at that moment instead of keeping the one from the time of the tap.
 */
#include "scenes/setting/setting_manager.h"

#include <functional>
#include <string>

#include "engine/core/scene_manager.h"
#include "engine/platform/platform.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "scenes/setting/advice_dialog_controller.h"
#include "scenes/setting/contact_us_dialog_controller.h"
#include "service/calls/check_app_update_service.h"
#include "service/calls/get_common_info_service.h"
#include "service/calls/login_service.h"
#include "shell/analytics/analytics_utils.h"
#include "shell/audio/audio_manager.h"
#include "shell/dialogs/show_dialog_manager.h"
#include "shell/log/log_manager.h"
#include "shell/overlay/loading_manager.h"
#include "shell/overlay/toast_manager.h"
#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"
#include "shell/scene/scene_data.h"
#include "shell/startup/web_page_opener.h"
#include "shell/scene/scene_loading.h"

namespace ScenesScripts::SettingScene::Manager {

using Controllers::AdviceDialogController;
using Controllers::ContactUsDialogController;
using Public::AudioManager;
using Public::ShowDialogManager;
using PublicServer::CommonInfoParameter;
using ToolAnalytics::AnalyticsEvent;
using ToolAnalytics::AnalyticsUtils;

namespace {

constexpr int kAccountRemovalCode = 2;
// Serves both as the origin recorded on entering and as the scene name handed to the web page
// opener, so the two cannot drift apart.
constexpr const char* kThisScene = "SettingScene";

// A button that was not assigned is skipped, which leaves that entry without an action but lets
// the rest be wired.
void Wire(const engine::Ref<engine::Button>& button, std::function<void()> action) {
  if (button) button->onClick.AddListener(std::move(action));
}

}  // namespace

// The button fields have to be filled before this runs, as they are read only here. Several
// handlers capture this object, so it has to live as long as the buttons can be tapped.
void SettingManager::Start() {
  AnalyticsUtils::Event(AnalyticsEvent::SettingSceneEnter);
  // Recorded on arrival, before a handler can leave for another scene that might read where the
  // user came from.
  ToolsProject::SceneData::FromScene = kThisScene;

  Wire(quitButton, [] {
    AudioManager::PlayButtonClickSound();
    ToolsProject::LoadScene(ToolsProject::SceneName::MainChoiceLevelScene);
  });
  Wire(quitAccountButton, [this] { QuitAccount(); });
  Wire(aboutOursButton, [this] {
    AudioManager::PlayButtonClickSound();
    AnalyticsUtils::Event(AnalyticsEvent::SettingSceneClickAboutUs);
    Public::WebPageOpener::OpenCommonInfoPage(this, CommonInfoParameter::GYWM, "关于我们", kThisScene);
  });
  Wire(privatePolicyButton, [this] {
    AudioManager::PlayButtonClickSound();
    AnalyticsUtils::Event(AnalyticsEvent::SettingSceneClickPrivacyPolicy);
    Public::WebPageOpener::OpenCommonInfoPage(this, CommonInfoParameter::YSZC, "隐私政策", kThisScene);
  });
  Wire(contactOursButton, [this] { ContactUs(); });
  Wire(adviceButton, [this] { Advice(); });
  Wire(logoffButton, [this] { LogOffAccount(); });
  Wire(versionUpdateButton, [this] { CheckVersion(); });
}

// The sound and the analytics event come first, so a tap counts even when there is no dialog to
// show or the user then declines.
void SettingManager::QuitAccount() {
  AudioManager::PlayButtonClickSound();
  AnalyticsUtils::Event(AnalyticsEvent::SettingSceneClickQuitAccount);
  if (!ShowDialogManager::Instance) return;
  // The token stays until the user confirms.
  ShowDialogManager::Instance->ShowQuitAccountDialog([] {
    // The stored token is replaced before the scene change, so the login scene does not start with
    // the old one.
    ToolsPrefs::PrefsUtils::SetPreference(ToolsPrefs::PrefsKey::TokenKey, "");
    ToolsProject::LoadScene(ToolsProject::SceneName::LoginScene);
  });
}

void SettingManager::ContactUs() {
  AudioManager::PlayButtonClickSound();
  AnalyticsUtils::Event(AnalyticsEvent::SettingSceneClickContactUs);
  PublicServer::GetCommonInfoService::GetCommonInfoData(
      this, CommonInfoParameter::LXWM, [](std::shared_ptr<PublicServer::GetCommonInfoResponseModel> reply) {
        // By the time the reply comes the request may have failed or the dialog may be gone. In
        // each of these cases nothing is shown.
        if (!reply || !reply->data || !ContactUsDialogController::Instance) return;
        ContactUsDialogController::Instance->ShowDialog(reply->data->info);
      });
}

void SettingManager::Advice() {
  AudioManager::PlayButtonClickSound();
  AnalyticsUtils::Event(AnalyticsEvent::SettingSceneClickAdvice);
  auto* dialog = AdviceDialogController::Instance;
  if (!dialog) return;
  // Emptied before the dialog opens, so text typed earlier is not shown again. A draft therefore
  // does not survive closing and reopening the dialog.
  if (dialog->inputText) dialog->inputText->SetText("");
  dialog->ShowDialog();
}

// Works in two stages: confirming here only requests a code, and the removal itself goes on in the
// scene that opens next, where the user enters it.
void SettingManager::LogOffAccount() {
  AudioManager::PlayButtonClickSound();
  AnalyticsUtils::Event(AnalyticsEvent::SettingSceneClickLogOffAccount);
  if (!ShowDialogManager::Instance) return;
  ShowDialogManager::Instance->ShowLogOffAccountDialog({}, [this] {
    // Shown before the request goes out, so the user sees that the confirmation was taken while
    // the code is being sent.
    Public::LoadingManager::ShowLoading();
    // The service sends the code to the signed-in user's own phone.
    PublicServer::LoginService::SendSmsCode(this, "", kAccountRemovalCode, [] {
      // The toast and the scene change wait for the service's callback; until then the user stays
      // on the settings screen.
      Public::ToastManager::Toast("我们已为你的手机发送验证码\n请输入正确验证码注销账户。");
      ToolsProject::LoadScene(ToolsProject::SceneName::LogOffScene);
    });
  });
}

void SettingManager::CheckVersion() {
  AnalyticsUtils::Event(AnalyticsEvent::SettingSceneClickVersionUpdate);
  PublicServer::CheckAppUpdateService::CheckAppUpdate(
      this, true, true, true, [](std::shared_ptr<PublicServer::CheckAppUpdateResponseModel> reply) {
        if (!reply || !reply->data || !reply->data->IsNeedUpdate()) {
          Public::ToastManager::Toast("版本已经是最新，无需更新");
          return;
        }
        // Checked when the reply arrives, not at the tap, because the dialog manager could have
        // gone in between.
        if (!ShowDialogManager::Instance) return;
        // The handler keeps its own copy of the address, since the user may confirm long after the
        // reply object has been released.
        const std::string url = reply->data->GetUpdateUrl();
        ShowDialogManager::Instance->ShowUpdateAppVersionDialog({}, [url] {
          // The link comes from a reply: only web addresses go to the browser.
          if (!Public::WebPageOpener::IsWebAddress(url)) {
            Tools::LogManager::LogError("不是网页地址，未打开：" + url);
            return;
          }
          engine::Platform::OpenURL(url);
        });
      });
}

}  // namespace ScenesScripts::SettingScene::Manager
