#pragma once
// The one way the app talks to the content service: builds the request (query or JSON
// body, common headers with the sign-in token), runs it as a routine on a host
// component, decodes the reply and sorts it into success, error text or token expiry.
// Callbacks run on the main thread in a later frame, never after the host is gone.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "service/json/json_codec.h"
#include "service/net/reply_outcome.h"

namespace engine {
class Component;
class WebRequest;
}  // namespace engine

namespace ScenesScripts::PublicServer {
struct LoginResponseModel;
}

namespace Tools {

using ScenesScripts::PublicServer::QueryParameters;
// Extra request headers of one call (name, value), sent after the common ones.
using RequestHeaders = std::vector<std::pair<std::string, std::string>>;

// Replies that carry the sign-in token: never logged and never written to the cache.
template <class T>
inline constexpr bool kReplyCarriesToken = std::is_same_v<T, ScenesScripts::PublicServer::LoginResponseModel>;

class NetworkUtility {
 public:
  static constexpr const char* kCacheFolderName = "HttpCache";
  static constexpr int DefaultCacheExpirationTime = 86400;  // one day

  // Whole-transfer limit of every call; 0 leaves only the engine's connect and
  // no-progress limits. Tests shorten it to drive a stalled service quickly.
  static inline std::chrono::milliseconds RequestTimeLimit{0};

  // The persistent data folder joined with "HttpCache".
  static std::string CacheDirectory();

  template <ScenesScripts::PublicServer::JsonRecord T>
  static void SendRequest(engine::Component* host, std::string url, const std::string& method,
                          const std::optional<QueryParameters>& parameters,
                          const std::optional<std::string>& jsonData,
                          std::function<void(std::shared_ptr<T>)> onSuccess,
                          std::function<void(const std::string&)> onError,
                          std::function<void()> onErrorTokenExpire, bool isAddCommonParameters = true,
                          bool useCache = false, int cacheExpirationTime = -1, RequestHeaders headers = {});

  // Appends "?"/"&" and the form-escaped pairs in order; an empty list changes nothing.
  static std::string AppendQueryParameters(const std::string& url, const QueryParameters& parameters);

  static std::string GetCachePath(const std::string& url);
  static bool IsCacheValid(const std::string& cachePath, int cacheExpirationTime);
  // Creates the folder when needed and replaces the file atomically; false on failure.
  static bool SaveResponseToCache(const std::string& response, const std::string& cachePath);
  template <ScenesScripts::PublicServer::JsonRecord T>
  static void LoadResponseFromCache(const std::string& cachePath, const std::function<void(std::shared_ptr<T>)>& onSuccess,
                                    const std::function<void(const std::string&)>& onError);

  // Authorization (only with a token), App-Version, Device-ID, Operating-System,
  // OS-Family, Platform, Channel.
  static void AddCommonHeaders(engine::WebRequest& request);

  // What a finished transfer left for the sorting step.
  struct RawReply {
    bool transportFailed = false;
    std::string failureKind;  // "ConnectionError", "ProtocolError", "DataProcessingError"
    long status = 0;
    std::string errorText;
    std::string body;
  };
  struct RequestSpec {
    std::string url;
    std::string method;
    std::optional<std::string> jsonData;
    bool isAddCommonParameters = true;
    bool logBody = true;
    RequestHeaders headers;
  };

 private:
  // Runs the request routine on `host`. An unsupported method reports through
  // `onUnsupported` without sending anything; otherwise `onFinished` gets the reply.
  static void StartRequest(engine::Component* host, RequestSpec spec,
                           std::function<void(const RawReply&)> onFinished,
                           std::function<void(const std::string&)> onUnsupported);
  static std::optional<std::string> ReadCachedResponse(const std::string& cachePath, std::string* error);

  template <class T>
  static void Deliver(const ReplyOutcome<T>& outcome, const std::function<void(std::shared_ptr<T>)>& onSuccess,
                      const std::function<void(const std::string&)>& onError,
                      const std::function<void()>& onErrorTokenExpire);
};

// ---- templates ----

template <class T>
void NetworkUtility::Deliver(const ReplyOutcome<T>& outcome, const std::function<void(std::shared_ptr<T>)>& onSuccess,
                             const std::function<void(const std::string&)>& onError,
                             const std::function<void()>& onErrorTokenExpire) {
  if (const auto* reply = std::get_if<std::shared_ptr<T>>(&outcome)) {
    if (onSuccess) onSuccess(*reply);
  } else if (std::holds_alternative<TokenExpired>(outcome)) {
    if (onErrorTokenExpire) onErrorTokenExpire();
  } else if (onError) {
    onError(std::get<ErrorText>(outcome).text);
  }
}

template <ScenesScripts::PublicServer::JsonRecord T>
void NetworkUtility::SendRequest(engine::Component* host, std::string url, const std::string& method,
                                 const std::optional<QueryParameters>& parameters,
                                 const std::optional<std::string>& jsonData,
                                 std::function<void(std::shared_ptr<T>)> onSuccess,
                                 std::function<void(const std::string&)> onError,
                                 std::function<void()> onErrorTokenExpire, bool isAddCommonParameters,
                                 bool useCache, int cacheExpirationTime, RequestHeaders headers) {
  if (method == "GET" && parameters) url = AppendQueryParameters(url, *parameters);
  std::string cachePath = GetCachePath(url);
  if (useCache && IsCacheValid(cachePath, cacheExpirationTime)) {
    LoadResponseFromCache<T>(cachePath, onSuccess, onError);
    return;
  }
  RequestSpec spec{url, method, jsonData, isAddCommonParameters, !kReplyCarriesToken<T>, std::move(headers)};
  StartRequest(
      host, std::move(spec),
      [cachePath = std::move(cachePath), onSuccess, onError, onErrorTokenExpire](const RawReply& reply) {
        if (reply.transportFailed) {
          if (onError) onError(TransportErrorText(reply.failureKind, reply.status, reply.errorText));
          return;
        }
        ReplyOutcome<T> outcome = SortReply<T>(reply.body);
        if constexpr (!kReplyCarriesToken<T>) {
          if (std::holds_alternative<std::shared_ptr<T>>(outcome)) SaveResponseToCache(reply.body, cachePath);
        }
        Deliver<T>(outcome, onSuccess, onError, onErrorTokenExpire);
      },
      onError);
}

template <ScenesScripts::PublicServer::JsonRecord T>
void NetworkUtility::LoadResponseFromCache(const std::string& cachePath,
                                           const std::function<void(std::shared_ptr<T>)>& onSuccess,
                                           const std::function<void(const std::string&)>& onError) {
  std::string error;
  std::optional<std::string> text = ReadCachedResponse(cachePath, &error);
  std::shared_ptr<T> reply;
  if (text) {
    try {
      reply = ScenesScripts::PublicServer::SharedFromJson<T>(*text);
    } catch (const std::exception& e) {
      error = e.what();
    }
  }
  if (!reply) {
    if (onError) onError("Failed to load or parse cached response: " + error);
    return;
  }
  if (onSuccess) onSuccess(reply);
}

}  // namespace Tools
