/*
 * Sends the player's change of word book to the server as a JSON POST, showing a toast on success
 * and going to the login screen when the token has expired.
 */
#include "service/calls/change_book_service.h"

#include "service/calls/service_call.h"
#include "service/net/url_config.h"

namespace ScenesScripts::PublicServer {

void ChangeBookService::ChangeBookData(engine::Component* host, const std::string& bookId,
                                       std::function<void(std::shared_ptr<ChangeBookResponseModel>)> onSuccess,
                                       std::function<void()> onError) {
  ChangeBookRequestModel request;
  request.bookId = bookId;
  ServiceCall<ChangeBookResponseModel> call;
  call.host = host;
  call.url = Config::UrlConfig::ChangeBookUrl();
  call.method = "POST";
  call.jsonData = ToJson(request);
  ServiceFeedback::LogRequest(*call.jsonData);
  call.errorPrefix = "切换词书失败！错误原因:";
  // Wraps the caller's callback so the success toast comes first. The callback may be empty, and
  // the toast is then the whole response.
  call.onSuccess = [onSuccess](std::shared_ptr<ChangeBookResponseModel> reply) {
    ServiceFeedback::Toast("切换词书成功。");
    if (onSuccess) onSuccess(std::move(reply));
  };
  call.onError = std::move(onError);
  call.onErrorTokenExpire = ServiceFeedback::GoToLogin;
  std::move(call).Send();
}

}  // namespace ScenesScripts::PublicServer
