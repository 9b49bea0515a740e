/*
 * Fetches the list with a bare GET, since neither parameters nor a body are set, and keeps the
 * loading overlay up while waiting.
 */
#include "service/calls/get_all_avatar_service.h"

#include "service/calls/service_call.h"
#include "service/net/url_config.h"

namespace ScenesScripts::PublicServer {

void GetAllAvatarService::GetCurrentData(engine::Component* host,
                                         std::function<void(std::shared_ptr<GetAllAvatarResponseModel>)> onSuccess,
                                         std::function<void()> onError) {
  ServiceCall<GetAllAvatarResponseModel> call;
  call.host = host;
  call.url = Config::UrlConfig::GetAllAvatarUrl();
  call.overlay = Overlay::Show;
  call.errorPrefix = "获取头像列表失败！错误原因:";
  call.onSuccess = std::move(onSuccess);
  call.onError = std::move(onError);
  // An expired sign-in leaves for the login scene without calling onSuccess or onError.
  call.onErrorTokenExpire = ServiceFeedback::GoToLogin;
  std::move(call).Send();
}

}  // namespace ScenesScripts::PublicServer
