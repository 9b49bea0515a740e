/*
 * Asks for one level's games with the level id as a query parameter of a GET, under the loading
 * overlay. The reply goes to the caller as it came.
 */
#include "service/calls/get_games_service.h"

#include "service/calls/service_call.h"
#include "service/net/object_to_parameters_utils.h"
#include "service/net/url_config.h"

namespace ScenesScripts::PublicServer {

void GetGamesService::GetGamesInfoData(engine::Component* host, const std::string& levelId,
                                       std::function<void(std::shared_ptr<GetGamesResponseModel>)> onSuccess,
                                       std::function<void()> onError) {
  GetGamesRequestModel request;
  request.levelId = levelId;
  ServiceCall<GetGamesResponseModel> call;
  call.host = host;
  call.url = Config::UrlConfig::GetGamesUrl();
  call.parameters = Tools::ObjectToParametersUtils::ConvertToParameters(request);
  call.overlay = Overlay::Show;
  call.errorPrefix = "获取失败！错误原因:";
  call.onSuccess = std::move(onSuccess);
  call.onError = std::move(onError);
  // Neither onError nor onSuccess runs on expiry, so callers must not wait for one of them to
  // restore their state. The overlay is hidden here because Send() leaves it up.
  call.onErrorTokenExpire = [] {
    ServiceFeedback::Toast(kTokenExpiredToast);
    ServiceFeedback::HideLoading();
  };
  std::move(call).Send();
}

}  // namespace ScenesScripts::PublicServer
