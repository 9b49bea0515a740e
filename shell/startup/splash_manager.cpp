/*
 * Runs the progress bar and the start-up requests side by side and joins them through isDataLoaded
 * and sceneLoadAction. The request chain goes from consent to update check to data, each step
 * started by the previous one's callback, and ends by storing the route to take. LoadingRoutine
 * waits at the pause point for that route, fills the bar and then runs it.
 */
#include "shell/startup/splash_manager.h"

#include <memory>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "service/calls/check_app_update_service.h"
#include "service/calls/user_current_level_list_service.h"
#include "shell/analytics/analytics_utils.h"
#include "shell/config/project_config.h"
#include "shell/dialogs/show_dialog_manager.h"
#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"
#include "shell/scene/scene_data.h"
#include "shell/startup/scene_routes.h"
#include "shell/startup/show_read_private_authority_dialog_controller.h"
#include "shell/startup/splash_progress.h"
#include "shell/startup/web_page_opener.h"

namespace ScenesScripts::SplashScene::Manager {
namespace {

using Config::ChannelType;
using Public::ShowDialogManager;
using ToolAnalytics::AnalyticsUtils;
using ToolsPrefs::PrefsKey;
using ToolsPrefs::PrefsUtils;
using Utils::SplashProgress;

constexpr const char* kSceneName = "SplashScene";

}  // namespace

// The stored answer is read last, and a missing one counts as not given.
bool SplashManager::IsConsentNeeded() {
  const ChannelType channel = Config::ProjectConfig::CurrentChannel;
  const bool askingChannel =
      channel == ChannelType::YingYongBao || channel == ChannelType::Xiaomi || channel == ChannelType::Vivo;
  return engine::Platform::IsAndroid() && askingChannel &&
         !PrefsUtils::GetPreference<bool>(PrefsKey::IsAgreeSplashUserAgreementAndPrivacyPolicyKey, false);
}

void SplashManager::Awake() { Instance = this; }

void SplashManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void SplashManager::Start() {
  AnalyticsUtils::Event(ToolAnalytics::AnalyticsEvent::SplashSceneEnter);
  ToolsProject::SceneData::FromScene = kSceneName;
  StartLoadingProcess();
}

// Clears what an earlier run left behind before the chain starts, so an answer that arrives at
// once is not wiped. The old routine is stopped first, or two would drive the same bar.
void SplashManager::StartLoadingProcess() {
  if (loadingRoutine) StopCoroutine(loadingRoutine);
  if (handle2Image) handle2Image->SetActive(false);
  if (handle3Image) handle3Image->SetActive(false);
  // Picks a new point on each run: a random value of 0.5 gives 0.2 + 0.5 * 0.4 = 0.4.
  pauseProgress = SplashProgress::kPauseMin + engine::Random::Value() * (SplashProgress::kPauseMax - SplashProgress::kPauseMin);
  if (progressSlider) progressSlider->SetValueWithoutNotify(0);
  if (loadingResourceText) loadingResourceText->SetText(SplashProgress::PercentText(0));
  sceneLoadAction = nullptr;
  isDataLoaded = false;
  ConsentStep();
  loadingRoutine = StartCoroutine(LoadingRoutine());
}

// Marks are switched on here but not off; a restart hides them. At 0.1 the first mark shows and
// the second, from 0.12, does not.
void SplashManager::SetProgress(float value) {
  if (progressSlider) progressSlider->SetValueWithoutNotify(value);
  if (loadingResourceText) loadingResourceText->SetText(SplashProgress::PercentText(value));
  if (handle2Image && value >= SplashProgress::kFirstMarkValue) handle2Image->SetActive(true);
  if (handle3Image && value >= SplashProgress::kSecondMarkValue) handle3Image->SetActive(true);
}

engine::Routine SplashManager::LoadingRoutine() {
  float elapsed = 0;
  while (progressSlider->value() < pauseProgress) {
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime;
    SetProgress(SplashProgress::PhaseOneValue(elapsed, waitTime, pauseProgress));
  }
  while (!isDataLoaded) co_await engine::NextFrame();
  // Phase two counts its own time, so a long wait for data does not make the bar jump. With a
  // pause at 0.4 and waitTime 4 it lasts 2.4 seconds and stands at 0.7 after 1.2.
  elapsed = 0;
  while (progressSlider->value() < 1) {
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime;
    SetProgress(SplashProgress::PhaseTwoValue(elapsed, waitTime, pauseProgress));
  }
  // The action may load another scene, which ends this routine with its host.
  if (std::function<void()> action = sceneLoadAction) action();
}

// After a retry the consent is already stored, so the dialog is not shown twice.
void SplashManager::ConsentStep() {
  auto* dialog = Controllers::ShowReadPrivateAuthorityDialogController::Instance;
  if (dialog && IsConsentNeeded()) {
    dialog->Show([this] {
      PrefsUtils::SetPreference<bool>(PrefsKey::IsAgreeSplashUserAgreementAndPrivacyPolicyKey, true);
      CheckUpdate();
    });
    return;
  }
  CheckUpdate();
}

void SplashManager::CheckUpdate() {
  PublicServer::CheckAppUpdateService::CheckAppUpdate(
      this, false, false, false,
      [this](std::shared_ptr<PublicServer::CheckAppUpdateResponseModel> reply) {
        const auto& data = reply ? reply->data : nullptr;
        // An optional update is passed over here; the dialog needs a reply that marks the update
        // as both needed and mandatory.
        if (!data || !data->IsNeedUpdate() || !data->IsMastUpdate() || !ShowDialogManager::Instance) {
          LoadData();
          return;
        }
        // Copied into the handler, which runs on a later click and so does not depend on the reply
        // still existing.
        const std::string url = data->GetUpdateUrl();
        ShowDialogManager::Instance->ShowUpdateAppVersionMustDialog([this] { LoadData(); },
                                                                    [this, url] {
                                                                      // The store link is a setting; a download
                                                                      // page from the reply must be a web page.
                                                                      if (engine::Platform::IsIPhone() ||
                                                                          Public::WebPageOpener::IsWebAddress(url))
                                                                        engine::Platform::OpenURL(url);
                                                                      LoadData();
                                                                    });
      },
      [this] { LoadData(); }, [this] { LoadData(); });
}

// Each outcome supplies a route, not an immediate scene change, so the bar can finish first.
// Analytics start on the two signed-in routes and not on the way to login.
void SplashManager::LoadData() {
  PublicServer::UserCurrentLevelListService::UserCurrentLevelList(
      this, [this] { OnDataLoaded(Public::SceneRoutes::ToLoginScene); },
      [this] {
        AnalyticsUtils::StartAnalytics();
        OnDataLoaded([] { Public::SceneRoutes::ToChoiceBookScene(kSceneName); });
      },
      [this] {
        AnalyticsUtils::StartAnalytics();
        OnDataLoaded(Public::SceneRoutes::ToMainChoiceLevelScene);
      },
      [this] { OnDataError(); }, false);
}

void SplashManager::OnDataLoaded(std::function<void()> action) {
  // Stored before the flag is raised, because the routine takes a raised flag to mean that the
  // route is ready.
  sceneLoadAction = std::move(action);
  isDataLoaded = true;
}

void SplashManager::OnDataError() {
  // Stopping the routine is what freezes the bar; a retry starts a new one from zero, while the
  // other choice quits.
  if (loadingRoutine) StopCoroutine(loadingRoutine);
  if (!ShowDialogManager::Instance) return;
  ShowDialogManager::Instance->ShowNetErrorDialog([] { engine::Platform::Quit(); }, [this] { StartLoadingProcess(); });
}

}  // namespace ScenesScripts::SplashScene::Manager
