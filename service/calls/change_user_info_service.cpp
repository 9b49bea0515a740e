/*
 * Builds a POST whose JSON body carries the two optional profile fields and hands it to
 * ServiceCall, which runs the overlay, the error toast and the callbacks. Success shows its own
 * toast before the caller is told, and an expired sign-in ends in the login scene.
 */
#include "service/calls/change_user_info_service.h"

#include "service/calls/service_call.h"
#include "service/net/url_config.h"

namespace ScenesScripts::PublicServer {

void ChangeUserInfoService::ChangeUserInfoData(
    engine::Component* host, const std::optional<std::string>& avatar, const std::optional<std::string>& nickName,
    std::function<void(std::shared_ptr<ChangeUserInfoResponseModel>)> onSuccess, std::function<void()> onError) {
  ChangeUserInfoRequestModel request;
  request.avatar = avatar;
  request.nickName = nickName;
  ServiceCall<ChangeUserInfoResponseModel> call;
  call.host = host;
  call.url = Config::UrlConfig::ChangeUserInfoUrl();
  call.method = "POST";
  call.jsonData = ToJson(request);
  ServiceFeedback::LogRequest(*call.jsonData);
  call.overlay = Overlay::Show;
  call.errorPrefix = "修改个人信息失败！错误原因:";
  // onSuccess is captured by value because the reply may come after this method has returned;
  // calling an empty one would throw, hence the check.
  call.onSuccess = [onSuccess](std::shared_ptr<ChangeUserInfoResponseModel> reply) {
    ServiceFeedback::Toast("修改个人信息成功。");
    if (onSuccess) onSuccess(std::move(reply));
  };
  call.onError = std::move(onError);
  call.onErrorTokenExpire = ServiceFeedback::GoToLogin;
  std::move(call).Send();
}

}  // namespace ScenesScripts::PublicServer
