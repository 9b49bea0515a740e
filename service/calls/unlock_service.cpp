/*
 * Sends the unlock request for one level as a JSON POST and turns the outcome into a toast and the
 * caller's callbacks. ServiceCall carries the whole request and is given up on sending, so its
 * fields have to be set before Send.
 */
#include "service/calls/unlock_service.h"

#include "service/calls/service_call.h"
#include "service/net/url_config.h"

namespace ScenesScripts::PublicServer {

void UnLockService::UnLockLevel(engine::Component* host, const std::string& levelId,
                                std::function<void(std::shared_ptr<UnLockResponseModel>)> onSuccess,
                                std::function<void()> onError) {
  UnLockRequestModel request;
  request.levelId = levelId;
  ServiceCall<UnLockResponseModel> call;
  call.host = host;
  call.url = Config::UrlConfig::UnlockLevelUrl();
  call.method = "POST";
  call.jsonData = ToJson(request);
  // Reads the body through the optional, so jsonData has to be set first.
  ServiceFeedback::LogRequest(*call.jsonData);
  call.overlay = Overlay::Show;
  call.errorPrefix = "结果关卡失败！错误原因:";
  call.onSuccess = [onSuccess](std::shared_ptr<UnLockResponseModel> reply) {
    ServiceFeedback::Toast("恭喜你，解锁成功！");
    // The toast is shown even when the caller passed no onSuccess.
    if (onSuccess) onSuccess(std::move(reply));
  };
  call.onError = std::move(onError);
  call.onErrorTokenExpire = ServiceFeedback::GoToLogin;
  std::move(call).Send();
}

}  // namespace ScenesScripts::PublicServer
