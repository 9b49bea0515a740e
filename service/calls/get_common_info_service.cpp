/*
 * Turns the enum value into a text code, sends it as a query parameter of a GET and shows the
 * overlay meanwhile. An expired sign-in does not change the scene here; the caller decides what
 * follows.
 */
#include "service/calls/get_common_info_service.h"

#include "service/calls/service_call.h"
#include "service/net/object_to_parameters_utils.h"
#include "service/net/url_config.h"

namespace ScenesScripts::PublicServer {

void GetCommonInfoService::GetCommonInfoData(engine::Component* host, CommonInfoParameter commonInfoParameter,
                                             std::function<void(std::shared_ptr<GetCommonInfoResponseModel>)> onSuccess,
                                             std::function<void()> onError, std::function<void()> onErrorTokenExpire) {
  GetCommonInfoRequestModel request;
  request.infoCode = std::string(ToString(commonInfoParameter));
  ServiceCall<GetCommonInfoResponseModel> call;
  call.host = host;
  call.url = Config::UrlConfig::GetCommonInfoUrl();
  call.parameters = Tools::ObjectToParametersUtils::ConvertToParameters(request);
  call.isAddCommonParameters = false;
  call.overlay = Overlay::Show;
  call.errorPrefix = "获取失败！错误原因:";
  call.onSuccess = std::move(onSuccess);
  call.onError = std::move(onError);
  call.onErrorTokenExpire = [onErrorTokenExpire] {
    // Send() has already marked the overlay as settled without hiding it, so its destructor will
    // not do so either; this line has to, before the caller's handler runs.
    ServiceFeedback::HideLoading();
    ServiceFeedback::Toast(kTokenExpiredToast);
    if (onErrorTokenExpire) onErrorTokenExpire();
  };
  std::move(call).Send();
}

}  // namespace ScenesScripts::PublicServer
