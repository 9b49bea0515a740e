/*
 * Posts the level id as JSON and checks the reply before passing it on, so a caller's onSuccess
 * can rely on data being present with at least one element.
 */
#include "service/calls/load_level_data_service.h"

#include "service/calls/service_call.h"
#include "service/net/url_config.h"

namespace ScenesScripts::PublicServer {

void LoadLevelDataService::LoadLevelData(engine::Component* host, const std::string& levelId,
                                         std::function<void(std::shared_ptr<LoadLevelDataResponseModel>)> onSuccess,
                                         std::function<void()> onError) {
  LoadLevelDataRequestModel request;
  request.levelId = levelId;
  ServiceCall<LoadLevelDataResponseModel> call;
  call.host = host;
  call.url = Config::UrlConfig::LoadLevelDataUrl();
  call.method = "POST";
  call.jsonData = ToJson(request);
  call.overlay = Overlay::Show;
  call.errorPrefix = "获取失败！错误原因:";
  call.onSuccess = [onSuccess](std::shared_ptr<LoadLevelDataResponseModel> reply) {
    // A reply without a level (no "data") has no words either.
    if (!reply->data || reply->data->elements.empty()) {
      ServiceFeedback::Toast("该关卡没有数据！");
      // This ending calls neither callback: the request itself succeeded, so onError stays silent
      // too, and the toast is the only sign. The overlay is already down, as Send() settles it
      // first.
      return;
    }
    if (onSuccess) onSuccess(std::move(reply));
  };
  call.onError = std::move(onError);
  call.onErrorTokenExpire = ServiceFeedback::GoToLogin;
  std::move(call).Send();
}

}  // namespace ScenesScripts::PublicServer
