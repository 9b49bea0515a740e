/*
 * Sends the book id as a query parameter of a GET and leaves the loading overlay entirely to the
 * caller, as the mode stays None. Failure and expired sign-in have separate callbacks.
 */
#include "service/calls/level_list_service.h"

#include "service/calls/service_call.h"
#include "service/net/object_to_parameters_utils.h"
#include "service/net/url_config.h"

namespace ScenesScripts::PublicServer {

void LevelListService::GetLevelListData(engine::Component* host, const std::string& bookId,
                                        std::function<void(std::shared_ptr<LevelListResponseModel>)> onSuccess,
                                        std::function<void()> onError, std::function<void()> onErrorTokenExpire) {
  LevelListRequestModel request;
  request.bookId = bookId;
  ServiceCall<LevelListResponseModel> call;
  call.host = host;
  call.url = Config::UrlConfig::GetLevelListUrl();
  call.parameters = Tools::ObjectToParametersUtils::ConvertToParameters(request);
  call.errorPrefix = "获取关卡失败！错误原因:";
  call.onSuccess = std::move(onSuccess);
  call.onError = std::move(onError);
  // Only the toast is shown here before the caller takes over; an empty handler means the user
  // sees the toast and stays where they are.
  call.onErrorTokenExpire = [onErrorTokenExpire] {
    ServiceFeedback::Toast(kTokenExpiredToast);
    if (onErrorTokenExpire) onErrorTokenExpire();
  };
  std::move(call).Send();
}

}  // namespace ScenesScripts::PublicServer
