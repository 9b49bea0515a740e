/*
 * Sends a GET without parameters or body, and lets three flags decide what the user sees. One flag
 * picks the overlay mode, while the other two shape the expired sign-in ending.
 */
#include "service/calls/check_app_update_service.h"

#include "service/calls/service_call.h"
#include "service/net/url_config.h"

namespace ScenesScripts::PublicServer {

void CheckAppUpdateService::CheckAppUpdate(engine::Component* host, bool isShowLoading, bool isShowTokenToast,
                                           bool isLoadingToLogin,
                                           std::function<void(std::shared_ptr<CheckAppUpdateResponseModel>)> onSuccess,
                                           std::function<void()> onError, std::function<void()> onErrorTokenExpire) {
  ServiceCall<CheckAppUpdateResponseModel> call;
  call.host = host;
  call.url = Config::UrlConfig::CheckAppUpdateUrl();
  // With the flag off, Hide still takes down an overlay raised by someone else once a success or
  // error arrives.
  call.overlay = isShowLoading ? Overlay::Show : Overlay::Hide;
  call.errorPrefix = "获取失败！错误原因:";
  call.onSuccess = std::move(onSuccess);
  call.onError = std::move(onError);
  call.onErrorTokenExpire = [isShowTokenToast, isLoadingToLogin, onErrorTokenExpire] {
    if (isShowTokenToast) ServiceFeedback::Toast(kTokenExpiredToast);
    // Send() leaves the overlay alone on expiry, so without this line one shown for this call
    // would stay up.
    ServiceFeedback::HideLoading();
    if (isLoadingToLogin) ServiceFeedback::LoadLoginScene();
    if (onErrorTokenExpire) onErrorTokenExpire();
  };
  std::move(call).Send();
}

}  // namespace ScenesScripts::PublicServer
