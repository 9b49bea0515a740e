/*
 * Sends a GET without parameters and never touches the loading overlay, because the mode stays at
 * its default None. A caller that wants one must show and hide it itself.
 */
#include "service/calls/get_current_service.h"

#include "service/calls/service_call.h"
#include "service/net/url_config.h"

namespace ScenesScripts::PublicServer {

void GetCurrentService::GetCurrentData(engine::Component* host,
                                       std::function<void(std::shared_ptr<CurrentResponseModel>)> onSuccess,
                                       std::function<void()> onError, std::function<void()> onErrorTokenExpire) {
  ServiceCall<CurrentResponseModel> call;
  call.host = host;
  call.url = Config::UrlConfig::GetCurrentUrl();
  call.errorPrefix = "获取失败！错误原因:";
  call.onSuccess = std::move(onSuccess);
  call.onError = std::move(onError);
  // No HideLoading here, in keeping with that mode; onError is not called on expiry, only this
  // handler.
  call.onErrorTokenExpire = [onErrorTokenExpire] {
    ServiceFeedback::Toast(kTokenExpiredToast);
    if (onErrorTokenExpire) onErrorTokenExpire();
  };
  std::move(call).Send();
}

}  // namespace ScenesScripts::PublicServer
