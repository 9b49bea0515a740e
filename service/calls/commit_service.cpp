/*
 * Reports a level's result to the server as a JSON POST. The short overload takes the level, book
 * and game ids from the current SceneData and passes them to the full one, which builds the
 * request, sets the feedback and callbacks, and sends it.
 */
#include "service/calls/commit_service.h"

#include "service/calls/service_call.h"
#include "shell/scene/scene_data.h"
#include "service/net/url_config.h"

namespace ScenesScripts::PublicServer {

void CommitService::SetCommit(engine::Component* host, const std::string& levelId, const std::string& bookId,
                              const std::string& gameId, int gems, int status, bool isShowLoading,
                              std::function<void(std::shared_ptr<CommitResponseModel>)> onSuccess,
                              std::function<void()> onError, const std::string& idempotencyKey) {
  CommitRequestModel request;
  request.levelId = levelId;
  request.bookId = bookId;
  request.gameId = gameId;
  request.gems = gems;
  request.status = status;
  ServiceCall<CommitResponseModel> call;
  call.host = host;
  call.url = Config::UrlConfig::ReportResultUrl();
  call.method = "POST";
  call.jsonData = ToJson(request);
  // An empty key means no header at all, so a caller that wants repeats of one report recognised
  // has to pass the same non-empty key each time.
  if (!idempotencyKey.empty()) call.headers.emplace_back("Idempotency-Key", idempotencyKey);
  // Reads jsonData through a dereference, so it must stay after the assignment above.
  ServiceFeedback::LogRequest(*call.jsonData);
  call.overlay = isShowLoading ? Overlay::Show : Overlay::Hide;
  call.errorPrefix = "上报关卡失败！错误原因:";
  call.onSuccess = std::move(onSuccess);
  call.onError = std::move(onError);
  call.onErrorTokenExpire = ServiceFeedback::GoToLogin;
  // Send is called on an rvalue, so treat call as used up afterwards.
  std::move(call).Send();
}

void CommitService::SetCommit(engine::Component* host, int gems, int status, bool isShowLoading,
                              std::function<void(std::shared_ptr<CommitResponseModel>)> onSuccess,
                              std::function<void()> onError, const std::string& idempotencyKey) {
  const auto& level = ToolsProject::SceneData::CurrentLevelModel;
  const auto& progress = ToolsProject::SceneData::CurrentResponseData;
  // A missing level, progress or current book gives an empty id rather than a null access, and the
  // report is still sent.
  const std::string levelId = level ? level->levelId : std::string();
  const std::string bookId = progress && progress->currentBook ? progress->currentBook->bookId : std::string();
  SetCommit(host, levelId, bookId, ToolsProject::SceneData::GameId, gems, status, isShowLoading, std::move(onSuccess),
            std::move(onError), idempotencyKey);
}

}  // namespace ScenesScripts::PublicServer
