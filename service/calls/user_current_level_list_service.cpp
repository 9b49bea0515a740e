/*
 * Chains up to three requests, for the user, the progress and the level list, each started from
 * the success callback of the one before. Each reply's data goes into the shared SceneData before
 * the next step, so a scene opened by a callback finds it there. The chain ends in one of the
 * caller's callbacks, or without one when the host component has gone between two requests.
 */
#include "service/calls/user_current_level_list_service.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "service/calls/get_current_service.h"
#include "service/calls/level_list_service.h"
#include "service/calls/service_call.h"
#include "service/calls/user_info_service.h"
#include "shell/log/log_manager.h"
#include "shell/scene/scene_data.h"

namespace ScenesScripts::PublicServer {
namespace {

// Calling an empty std::function throws std::bad_function_call, so an ending the caller left empty
// is skipped here.
void Run(const std::function<void()>& callback) {
  if (callback) callback();
}

// A success reply without its payload: nothing to go on, so the caller's error path
// (retry dialog, overlay hidden) takes over instead of the screen waiting for ever.
constexpr const char* kNoDataReason = "回复中没有数据";

// The prefix names the failed step and the reason is fixed: "获取失败！错误原因:" is shown as
// "获取失败！错误原因:回复中没有数据".
void ReportMissingData(const std::string& toastPrefix, const std::function<void()>& onError) {
  ServiceFeedback::Toast(toastPrefix + kNoDataReason);
  Run(onError);
}

}  // namespace

void UserCurrentLevelListService::UserCurrentLevelList(engine::Component* host, std::function<void()> onToLoginScene,
                                                       std::function<void()> onToChoiceBookScene,
                                                       std::function<void()> onToMainChoiceLevelScene,
                                                       std::function<void()> onError, bool isShowTokenToast) {
  // The reply arrives after this method has returned, so the lambda keeps a Ref it can test
  // instead of a raw pointer that could dangle.
  engine::Ref<engine::Component> hostRef(host);
  UserInfoService::GetUserInfoData(
      host, isShowTokenToast,
      [hostRef, onToLoginScene, onToChoiceBookScene, onToMainChoiceLevelScene,
       onError](std::shared_ptr<UserInfoResponseModel> reply) {
        // Unlike the two later steps, a reply without data shows no toast here and does not run
        // onError.
        if (!reply || !reply->data) {
          Run(onToLoginScene);
          return;
        }
        ToolsProject::SceneData::UserInfoResponseData = reply->data;
        Tools::LogManager::Log("用户昵称：" + reply->data->nickName);
        // The host may have gone while onSuccess ran (a scene load).
        if (!hostRef) return;
        // onToLoginScene moves to the last place, as onErrorTokenExpire, so a sign-in that expires
        // between the requests still leads to the login scene.
        LoadCurrentLevelListData(hostRef.get(), onToChoiceBookScene, onToMainChoiceLevelScene, onError,
                                 onToLoginScene);
      },
      onError, onToLoginScene);
}

// Also usable by itself: nothing in this method reads the user data stored by the step before.
void UserCurrentLevelListService::LoadCurrentLevelListData(engine::Component* host,
                                                           std::function<void()> onToChoiceBookScene,
                                                           std::function<void()> onToMainChoiceLevelScene,
                                                           std::function<void()> onError,
                                                           std::function<void()> onErrorTokenExpire) {
  engine::Ref<engine::Component> hostRef(host);
  GetCurrentService::GetCurrentData(
      host,
      [hostRef, onToChoiceBookScene, onToMainChoiceLevelScene, onError,
       onErrorTokenExpire](std::shared_ptr<CurrentResponseModel> reply) {
        if (!reply || !reply->data) {
          Tools::LogManager::Log("获取进度信息失败。");
          ReportMissingData("获取失败！错误原因:", onError);
          return;
        }
        ToolsProject::SceneData::CurrentResponseData = reply->data;
        // A reference into the reply, which the by-value parameter keeps alive until this callback
        // returns.
        const auto& book = reply->data->currentBook;
        // A missing book and an empty id both count as no textbook chosen. This is a normal
        // ending, without a toast, and the level list in SceneData stays as it was.
        if (!book || book->bookId.empty()) {
          Tools::LogManager::Log("开始进入选择词书");
          Run(onToChoiceBookScene);
          return;
        }
        Tools::LogManager::Log("当前词书：" + book->bookName);
        if (!hostRef) return;
        LevelListService::GetLevelListData(
            hostRef.get(), book->bookId,
            [onToMainChoiceLevelScene, onError](std::shared_ptr<LevelListResponseModel> levels) {
              // At this point SceneData already holds the new progress, while its level list is
              // still the earlier one.
              if (!levels || !levels->data) {
                Tools::LogManager::Log("获取关卡列表失败。");
                ReportMissingData("获取关卡失败！错误原因:", onError);
                return;
              }
              ToolsProject::SceneData::LevelListResponseData = levels->data;
              Run(onToMainChoiceLevelScene);
            },
            onError, onErrorTokenExpire);
      },
      onError, onErrorTokenExpire);
}

}  // namespace ScenesScripts::PublicServer
