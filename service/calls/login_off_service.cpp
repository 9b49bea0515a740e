/*
 * Posts the SMS code as JSON under the loading overlay and confirms success with a toast. An
 * expired sign-in goes to the login scene instead of onError.
 */
#include "service/calls/login_off_service.h"

#include "service/calls/service_call.h"
#include "service/net/url_config.h"

namespace ScenesScripts::PublicServer {

void LoginOffService::LoginOff(engine::Component* host, const std::string& smsCode,
                               std::function<void(std::shared_ptr<BaseResponseModel>)> onSuccess,
                               std::function<void()> onError) {
  LoginOffRequestModel request;
  request.smsCode = smsCode;
  ServiceCall<BaseResponseModel> call;
  call.host = host;
  call.url = Config::UrlConfig::LoginOffUrl();
  call.method = "POST";
  call.jsonData = ToJson(request);
  call.overlay = Overlay::Show;
  call.errorPrefix = "注销账号失败，错误原因：";
  // The toast comes before the caller's callback, so it is requested even when onSuccess is empty
  // or goes on to load another scene.
  call.onSuccess = [onSuccess](std::shared_ptr<BaseResponseModel> reply) {
    ServiceFeedback::Toast("您已经成功注销账号！");
    if (onSuccess) onSuccess(std::move(reply));
  };
  call.onError = std::move(onError);
  call.onErrorTokenExpire = ServiceFeedback::GoToLogin;
  std::move(call).Send();
}

}  // namespace ScenesScripts::PublicServer
