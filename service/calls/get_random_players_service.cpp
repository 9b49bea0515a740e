/*
 * Asks for a number of players through a GET query parameter, with the overlay shown until an
 * outcome arrives. Replies and errors go straight to the caller's callbacks.
 */
#include "service/calls/get_random_players_service.h"

#include "service/calls/service_call.h"
#include "service/net/object_to_parameters_utils.h"
#include "service/net/url_config.h"

namespace ScenesScripts::PublicServer {

void GetRandomPlayersService::GetRandomPlayers(
    engine::Component* host, int playerNum, std::function<void(std::shared_ptr<GetRandomPlayersResponseModel>)> onSuccess,
    std::function<void()> onError) {
  GetRandomPlayersRequestModel request;
  // The number is passed on unchecked, so its range is the caller's concern.
  request.count = playerNum;
  ServiceCall<GetRandomPlayersResponseModel> call;
  call.host = host;
  call.url = Config::UrlConfig::GetRandomPlayerUrl();
  call.parameters = Tools::ObjectToParametersUtils::ConvertToParameters(request);
  call.overlay = Overlay::Show;
  call.errorPrefix = "加载失败！错误原因:";
  call.onSuccess = std::move(onSuccess);
  call.onError = std::move(onError);
  // GoToLogin also hides the overlay, which Send() leaves up on expiry.
  call.onErrorTokenExpire = ServiceFeedback::GoToLogin;
  std::move(call).Send();
}

}  // namespace ScenesScripts::PublicServer
