/*
 * Holds the two requests of the phone sign-in, both JSON posts: one asks for a code, the other
 * sends it back with the phone number. In both, the expiry outcome is treated as a plain failure
 * that ends in onError, with no scene change.
 */
#include "service/calls/login_service.h"

#include "service/calls/service_call.h"
#include "service/net/url_config.h"

namespace ScenesScripts::PublicServer {

void LoginService::SendSmsCode(engine::Component* host, const std::string& phoneNum, int type,
                               std::function<void()> onSuccess, std::function<void()> onError) {
  SmsCodeRequestModel request;
  request.phone = phoneNum;
  request.type = type;
  ServiceCall<SmsCodeModel> call;
  call.host = host;
  call.url = Config::UrlConfig::SmsCodeUrl();
  call.method = "POST";
  call.jsonData = ToJson(request);
  // This call raises no overlay of its own, but takes down one the caller may have shown.
  call.overlay = Overlay::Hide;
  call.errorPrefix = "获取验证码失败，请重试。";
  // The reply's content is dropped; its arrival alone means success, so the caller's callback
  // takes no argument.
  call.onSuccess = [onSuccess](std::shared_ptr<SmsCodeModel>) {
    ServiceFeedback::Toast("验证码已发送");
    if (onSuccess) onSuccess();
  };
  call.onError = onError;
  call.onErrorTokenExpire = [onError] {
    ServiceFeedback::HideLoading();
    ServiceFeedback::Toast("获取验证码失败，请重试。");
    if (onError) onError();
  };
  std::move(call).Send();
}

void LoginService::GetLoginRequestData(engine::Component* host, const std::string& phoneNumString,
                                       const std::string& vertificationCode,
                                       std::function<void(std::shared_ptr<LoginResponseModel>)> onSuccess,
                                       std::function<void()> onError) {
  LoginRequestModel request;
  request.phone = phoneNumString;
  request.smsCode = vertificationCode;
  ServiceCall<LoginResponseModel> call;
  call.host = host;
  call.url = Config::UrlConfig::LoginUrl();
  call.method = "POST";
  call.jsonData = ToJson(request);
  call.errorPrefix = "验证失败！错误原因:";
  call.onSuccess = std::move(onSuccess);
  // onError is copied because the expiry handler needs it as well. The overlay mode stays None, so
  // hiding any overlay is up to the caller.
  call.onError = onError;
  call.onErrorTokenExpire = [onError] {
    ServiceFeedback::Toast("验证失败！");
    if (onError) onError();
  };
  std::move(call).Send();
}

}  // namespace ScenesScripts::PublicServer
