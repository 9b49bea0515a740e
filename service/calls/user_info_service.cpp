/*
 * Requests the signed-in user's profile through ServiceCall, leaving the method and body at that
 * type's defaults. An expired sign-in is handed to the caller, after a toast if one was asked for.
 */
#include "service/calls/user_info_service.h"

#include "service/calls/service_call.h"
#include "service/net/url_config.h"
#include "shell/log/log_manager.h"

namespace ScenesScripts::PublicServer {

void UserInfoService::GetUserInfoData(engine::Component* host, bool isShowTokenToast,
                                      std::function<void(std::shared_ptr<UserInfoResponseModel>)> onSuccess,
                                      std::function<void()> onError, std::function<void()> onErrorTokenExpire) {
  ServiceCall<UserInfoResponseModel> call;
  call.host = host;
  call.url = Config::UrlConfig::GetUserInfoUrl();
  call.errorPrefix = "获取失败！错误原因:";
  call.onSuccess = [onSuccess](std::shared_ptr<UserInfoResponseModel> reply) {
    // The pointer is copied, not moved, because the log line below reads the reply after the
    // callback has run.
    if (onSuccess) onSuccess(reply);
    if (reply && reply->data) Tools::LogManager::Log("用户昵称：" + reply->data->nickName);
  };
  call.onError = std::move(onError);
  call.onErrorTokenExpire = [isShowTokenToast, onErrorTokenExpire] {
    // The flag decides only about the toast; the callback runs either way.
    if (isShowTokenToast) ServiceFeedback::Toast(kTokenExpiredToast);
    if (onErrorTokenExpire) onErrorTokenExpire();
  };
  std::move(call).Send();
}

}  // namespace ScenesScripts::PublicServer
