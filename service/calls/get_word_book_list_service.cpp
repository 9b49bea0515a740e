/*
 * Fetches the books with a plain GET under the loading overlay. An expired sign-in counts as an
 * ordinary failure and reaches onError.
 */
#include "service/calls/get_word_book_list_service.h"

#include "service/calls/service_call.h"
#include "service/net/url_config.h"

namespace ScenesScripts::PublicServer {

void GetWordBookListService::GetWordBookListData(
    engine::Component* host, std::function<void(std::shared_ptr<GetWordBookListResponse>)> onSuccess,
    std::function<void()> onError) {
  ServiceCall<GetWordBookListResponse> call;
  call.host = host;
  call.url = Config::UrlConfig::GetWordBookListUrl();
  call.overlay = Overlay::Show;
  call.errorPrefix = "获取词书失败:";
  call.onSuccess = std::move(onSuccess);
  // Copied, not moved: the expiry handler below captures onError too and would otherwise get a
  // moved-from function.
  call.onError = onError;
  call.onErrorTokenExpire = [onError] {
    ServiceFeedback::HideLoading();
    ServiceFeedback::Toast(kTokenExpiredToast);
    if (onError) onError();
  };
  std::move(call).Send();
}

}  // namespace ScenesScripts::PublicServer
