/*
 * Builds, sends and caches calls to the content service for the templates in the header.
 * SendRequest adds the query, derives the cache path from the resulting address and, when no
 * cached reply is used, calls StartRequest, which sets up the transfer and hands it to
 * RequestRoutine on the host. The routine reduces the finished transfer to a RawReply;
 * SendRequest's callback then sorts it and saves a successful body unless its type carries the
 * token.
 */
#include "service/net/network_utility.h"

#include <filesystem>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/coroutine.h"
#include "engine/net/web_request.h"
#include "engine/platform/platform.h"
#include "engine/storage/atomic_file.h"
#include "service/net/cache_file.h"
#include "service/net/sha256_utils.h"
#include "service/net/url_escape.h"
#include "shell/config/project_config.h"
#include "shell/log/log_manager.h"
#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"

namespace Tools {
namespace {

// The parameters are taken by value so that they live in the coroutine's frame while it is
// suspended; references to the caller's variables would dangle by then.
engine::Routine RequestRoutine(engine::WebRequestPtr request, NetworkUtility::RequestSpec spec,
                               std::function<void(const NetworkUtility::RawReply&)> onFinished) {
  engine::WebRequest& finished = co_await request->SendWebRequest();
  // Everything the callback needs is copied into this reply, because the request is released
  // before the callback runs.
  NetworkUtility::RawReply reply;
  reply.status = finished.responseCode();
  if (finished.result() != engine::WebRequestResult::Success) {
    reply.transportFailed = true;
    reply.failureKind = engine::ToString(finished.result());
    reply.errorText = finished.error();
  } else {
    reply.body = finished.text();
    // Replies that carry the sign-in token come with logBody false, which keeps the token out of
    // the log.
    if (spec.logBody) LogManager::Log(reply.body);
  }
  request.reset();  // release the transfer before the callbacks run
  if (onFinished) onFinished(reply);
}

}  // namespace

std::string NetworkUtility::CacheDirectory() {
  return (engine::Platform::PersistentDataPath() / kCacheFolderName).string();
}

std::string NetworkUtility::AppendQueryParameters(const std::string& url, const QueryParameters& parameters) {
  if (parameters.empty()) return url;
  std::string result = url;
  result += url.find('?') != std::string::npos ? '&' : '?';
  for (const auto& [key, value] : parameters) {
    result += FormUrlEscape(key);
    result += '=';
    result += FormUrlEscape(value);
    result += '&';
  }
  // Each pair ends in "&", so the last one is removed: "/w?a=1" with b=2 gives "/w?a=1&b=2".
  result.pop_back();
  return result;
}

// The hash covers the whole address, so calls with different queries get different entries. Throws
// when SHA-256 is unavailable; SendRequest gets here even with useCache off.
std::string NetworkUtility::GetCachePath(const std::string& url) {
  return (std::filesystem::path(CacheDirectory()) / SHA256Utils::ComputeSHA256Hash(url)).string();
}

bool NetworkUtility::IsCacheValid(const std::string& cachePath, int cacheExpirationTime) {
  return CacheFile::IsValid(cachePath, cacheExpirationTime, DefaultCacheExpirationTime);
}

bool NetworkUtility::SaveResponseToCache(const std::string& response, const std::string& cachePath) {
  std::string error;
  if (engine::WriteFileAtomically(cachePath, response, 0644, &error)) return true;
  LogManager::LogError("Failed to save response to cache: " + error);
  return false;
}

// `error` must not be null. A file can pass IsCacheValid and still be gone by now, hence the empty
// result.
std::optional<std::string> NetworkUtility::ReadCachedResponse(const std::string& cachePath, std::string* error) {
  std::optional<std::string> text = CacheFile::ReadText(cachePath);
  if (!text) {
    *error = "cannot read " + cachePath;
    return std::nullopt;
  }
  LogManager::Log("Loaded response from cache: " + cachePath);
  return text;
}

void NetworkUtility::AddCommonHeaders(engine::WebRequest& request) {
  const std::string token = ToolsPrefs::PrefsUtils::ReadStoredString(ToolsPrefs::PrefsKey::TokenKey, "");
  if (!token.empty()) request.SetRequestHeader("Authorization", "Bearer " + token);
  request.SetRequestHeader("App-Version", engine::Platform::AppVersion());
  request.SetRequestHeader("Device-ID", engine::Platform::DeviceUniqueIdentifier());
  request.SetRequestHeader("Operating-System", engine::Platform::OperatingSystem());
  request.SetRequestHeader("OS-Family", engine::ToString(engine::Platform::GetOperatingSystemFamily()));
  request.SetRequestHeader("Platform", engine::Platform::RuntimePlatform());
  request.SetRequestHeader("Channel", std::string(Config::ToString(Config::ProjectConfig::CurrentChannel)));
}

void NetworkUtility::StartRequest(engine::Component* host, RequestSpec spec,
                                  std::function<void(const RawReply&)> onFinished,
                                  std::function<void(const std::string&)> onUnsupported) {
  engine::WebRequestPtr request;
  // Methods match by exact case, so "get" counts as unsupported. GET ignores jsonData.
  if (spec.method == "GET") {
    request = engine::WebRequest::Get(spec.url);
  } else if (spec.method == "POST" || spec.method == "PUT") {
    request = engine::WebRequest::Create(spec.url, spec.method);
    // An absent or empty JSON text sends neither a body nor a content type.
    if (spec.jsonData && !spec.jsonData->empty()) {
      request->SetBody(*spec.jsonData);
      request->SetRequestHeader("Content-Type", "application/json");
    }
  } else {
    if (onUnsupported) onUnsupported("Unsupported HTTP method: " + spec.method);
    return;
  }
  request->timeout = RequestTimeLimit;
  if (spec.isAddCommonParameters) AddCommonHeaders(*request);
  for (const auto& [name, value] : spec.headers) request->SetRequestHeader(name, value);
  // The routine runs on the host, so without one the request is dropped with this log line and
  // neither callback runs.
  if (!host) {
    LogManager::LogError("Request without a host was not sent: " + spec.url);
    return;
  }
  host->StartCoroutine(RequestRoutine(std::move(request), std::move(spec), std::move(onFinished)));
}

}  // namespace Tools
