/*
 * Wraps the feedback text in a JSON body and posts it under the loading overlay. The reply is a
 * plain BaseResponseModel, passed to the caller unchanged.
 */
#include "service/calls/commit_suggest_service.h"

#include "service/calls/service_call.h"
#include "service/net/url_config.h"

namespace ScenesScripts::PublicServer {

void CommitSuggestService::CommitSuggest(engine::Component* host, const std::string& suggest,
                                         std::function<void(std::shared_ptr<BaseResponseModel>)> onSuccess,
                                         std::function<void()> onError) {
  CommitSuggestRequestModel request;
  request.suggest = suggest;
  ServiceCall<BaseResponseModel> call;
  call.host = host;
  call.url = Config::UrlConfig::CommitSuggestUrl();
  call.method = "POST";
  call.jsonData = ToJson(request);
  call.overlay = Overlay::Show;
  call.errorPrefix = "提交建议失败！错误原因:";
  call.onSuccess = std::move(onSuccess);
  call.onError = std::move(onError);
  // Expiry does not reach onError: GoToLogin shows the toast, hides the overlay and changes the
  // scene, so the caller hears nothing.
  call.onErrorTokenExpire = ServiceFeedback::GoToLogin;
  std::move(call).Send();
}

}  // namespace ScenesScripts::PublicServer
