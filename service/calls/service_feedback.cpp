/*
 * Forwards the feedback calls to the toast, loading, log and scene managers, so the request
 * wrappers need not include them.
 */
#include "engine/core/scene_manager.h"
#include "service/calls/service_call.h"
#include "shell/log/log_manager.h"
#include "shell/overlay/loading_manager.h"
#include "shell/overlay/toast_manager.h"
#include "shell/scene/scene_name.h"

namespace ScenesScripts::PublicServer::ServiceFeedback {

void Toast(const std::string& message) { Public::ToastManager::Toast(message); }

void ShowLoading() { Public::LoadingManager::ShowLoading(); }

void HideLoading() { Public::LoadingManager::HideLoading(); }

void LoadLoginScene() {
  engine::SceneManager::LoadScene(std::string(ToolsProject::ToString(ToolsProject::SceneName::LoginScene)));
}

void GoToLogin() {
  Toast(kTokenExpiredToast);
  // Needed because Send() does not hide the overlay on expiry; otherwise it could cover the login
  // scene.
  HideLoading();
  LoadLoginScene();
}

void LogRequest(const std::string& json) { Tools::LogManager::Log(json); }

}  // namespace ScenesScripts::PublicServer::ServiceFeedback
