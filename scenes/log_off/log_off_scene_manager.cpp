/*
 * Checks the typed code and asks the service to remove the account. Start connects the buttons,
 * and Confirm cleans the input, tests its length and sends it. After the removal the stored token
 * is emptied and the login scene opens.
 */
#include "scenes/log_off/log_off_scene_manager.h"

#include <string>

#include "engine/core/scene_manager.h"
#include "engine/render/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "service/calls/login_off_service.h"
#include "shell/analytics/analytics_utils.h"
#include "shell/audio/audio_manager.h"
#include "shell/motion/string_utils.h"
#include "shell/overlay/toast_manager.h"
#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"
#include "shell/scene/scene_data.h"
#include "shell/scene/scene_loading.h"

namespace ScenesScripts::LogOffScene::Manager {

using ToolAnalytics::AnalyticsEvent;
using ToolAnalytics::AnalyticsUtils;

namespace {

constexpr std::size_t kCodeLength = 6;

}  // namespace

void LogOffSceneManager::Start() {
  AnalyticsUtils::Event(AnalyticsEvent::LogOffSceneEnter);
  ToolsProject::SceneData::FromScene = "LogOffScene";
  if (backButton)
    backButton->onClick.AddListener([] {
      Public::AudioManager::PlayButtonClickSound();
      ToolsProject::LoadScene(ToolsProject::SceneName::SettingScene);
    });
  if (confirmButton) confirmButton->onClick.AddListener([this] { Confirm(); });
}

void LogOffSceneManager::Confirm() {
  Public::AudioManager::PlayButtonClickSound();
  // A missing field counts as empty input, so it ends in the same message as a wrong length.
  const std::string code =
      Tools::StringUtils::ChangeInputText(vertificationCodeText ? vertificationCodeText->text() : "");
  // The length is taken in characters, not bytes, and after the cleaning. Five characters stop
  // here with a toast and no request; whether six are the right code is left to the service.
  if (engine::utf8::Length(code) != kCodeLength) {
    Public::ToastManager::Toast("请正确填写验证码");
    return;
  }
  PublicServer::LoginOffService::LoginOff(this, code, [](auto) {
    // Reported once the service has removed the account, not when the button is pressed.
    AnalyticsUtils::Event(AnalyticsEvent::LogOffSceneLogOffSuccess);
    // The token is emptied before the login scene loads, so that scene no longer finds the removed
    // account's token.
    ToolsPrefs::PrefsUtils::SetPreference(ToolsPrefs::PrefsKey::TokenKey, "");
    ToolsProject::LoadScene(ToolsProject::SceneName::LoginScene);
  });
}

}  // namespace ScenesScripts::LogOffScene::Manager
