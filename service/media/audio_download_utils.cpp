/*
 * Turns an audio address into a decoded clip and hands it to a completion callback. SetAudioUrl
 * maps the address to a cache path, then either decodes the file there or starts a coroutine on
 * the host. That coroutine downloads and saves the bytes, then rejoins the cache path through
 * LoadAudioFromCache, so fresh and cached audio are normally decoded by the same code. What lasts
 * between calls is the files on disk; the callback travels with the request and is moved on at
 * each hand-over.
 */
#include "service/media/audio_download_utils.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/coroutine.h"
#include "engine/net/web_request.h"
#include "engine/platform/platform.h"
#include "engine/storage/atomic_file.h"
#include "service/media/media_cache_names.h"
#include "service/net/cache_file.h"
#include "shell/log/log_manager.h"

namespace Tools {
namespace {

// Calling an empty std::function throws, so the results go through this check and a caller may
// pass no callback.
void Deliver(const AudioDownloadUtils::OnComplete& onComplete, engine::AudioClipPtr clip) {
  if (onComplete) onComplete(std::move(clip));
}

// The parameters are taken by value because the coroutine frame outlives the caller's strings:
// references would dangle once SendWebRequest suspends.
engine::Routine DownloadRoutine(std::string url, std::string cachePath, AudioDownloadUtils::OnComplete onComplete) {
  engine::WebRequestPtr request = engine::WebRequest::Get(url);
  engine::WebRequest& finished = co_await request->SendWebRequest();
  if (finished.result() != engine::WebRequestResult::Success) {
    LogManager::LogError("下载音频文件失败: " + finished.error());
    Deliver(onComplete, nullptr);
    co_return;
  }
  // After a successful save the loader owns the callback and reports the result. The move happens
  // only inside this branch, so after a failed save onComplete is still intact for the delivery
  // below.
  if (AudioDownloadUtils::SaveAudioToCache(finished.data(), cachePath)) {
    AudioDownloadUtils::LoadAudioFromCache(cachePath, std::move(onComplete));
    co_return;
  }
  // No cache file to decode from: decode what came over the wire.
  const std::string extension = MediaCacheNames::AddressExtension(url);
  Deliver(onComplete, engine::AudioClip::FromMemory(finished.data(), url,
                                                    AudioDownloadUtils::GetAudioTypeFromExtension(extension)));
}

}  // namespace

std::string FileUrl(const std::string& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || byte == '/' || byte == '-' || byte == '_' || byte == '.' || byte == '~') {
      url.push_back(c);
    } else {
      url.push_back('%');
      url.push_back(kHex[byte >> 4]);
      url.push_back(kHex[byte & 0x0f]);
    }
  }
  return url;
}

std::string AudioDownloadUtils::CacheDirectory() {
  return (engine::Platform::PersistentDataPath() / kCacheFolderName).string();
}

void AudioDownloadUtils::SetAudioUrl(engine::Component* host, const std::string& url, OnComplete onComplete,
                                     bool useCache, int cacheExpirationTime) {
  const std::string cachePath = GetCachePath(url);
  LogManager::Log("获取到缓存的url：" + url);
  // The cache file is named by the address's hash (and its extension): hashed once.
  LogManager::Log("获取到缓存的sha256url：" + std::filesystem::path(cachePath).stem().string());
  LogManager::Log("从缓存加载音频： " + cachePath);
  // useCache = false skips only the read; the download below still writes its result to cachePath.
  if (useCache && IsCacheValid(cachePath, cacheExpirationTime)) {
    LoadAudioFromCache(cachePath, std::move(onComplete));
    return;
  }
  DownloadAudioFile(host, url, cachePath, std::move(onComplete));
}

std::string AudioDownloadUtils::GetCachePath(const std::string& url) {
  return (std::filesystem::path(CacheDirectory()) / MediaCacheNames::AudioFileName(url)).string();
}

bool AudioDownloadUtils::IsCacheValid(const std::string& cachePath, int cacheExpirationTime) {
  return CacheFile::IsValid(cachePath, cacheExpirationTime, DefaultCacheExpirationTime);
}

void AudioDownloadUtils::LoadAudioFromCache(const std::string& cachePath, OnComplete onComplete) {
  std::error_code error;
  // The error_code overload reports a filesystem error as false instead of throwing, so an
  // unreadable path also ends in the null delivery.
  if (!std::filesystem::is_regular_file(cachePath, error)) {
    LogManager::LogWarning("缓存文件未找到: " + cachePath);
    Deliver(onComplete, nullptr);
    return;
  }
  const engine::AudioType type = GetAudioTypeFromExtension(std::filesystem::path(cachePath).extension().string());
  engine::WebRequestPtr request = engine::WebRequest::GetAudioClip(FileUrl(cachePath), type);
  // The callback runs after this function may have returned, so it holds its own copy of the path
  // and owns onComplete.
  request->Send([cachePath, onComplete = std::move(onComplete)](engine::WebRequest& finished) {
    if (finished.result() == engine::WebRequestResult::Success && finished.audioClip()) {
      LogManager::Log("从缓存加载音频: " + cachePath);
      Deliver(onComplete, finished.audioClip());
    } else {
      LogManager::LogError("从缓存加载音频失败: " + finished.error());
      // An error page served as audio or a cut-off file would mute the word until it
      // expires; drop it so the next play fetches it again.
      std::error_code ignored;
      // Removed before the delivery, so a callback that asks for the same address at once does not
      // meet the bad file again. A failed removal is ignored.
      std::filesystem::remove(cachePath, ignored);
      Deliver(onComplete, nullptr);
    }
  });
}

void AudioDownloadUtils::DownloadAudioFile(engine::Component* host, const std::string& url,
                                           const std::string& cachePath, OnComplete onComplete) {
  if (!host) {
    LogManager::LogError("下载音频文件失败: no host for " + url);
    Deliver(onComplete, nullptr);
    return;
  }
  host->StartCoroutine(DownloadRoutine(url, cachePath, std::move(onComplete)));
}

bool AudioDownloadUtils::SaveAudioToCache(std::span<const std::byte> bytes, const std::string& cachePath) {
  std::string error;
  // Views the bytes without copying them. The explicit size matters: audio data can contain zero
  // bytes, which would end a C string early.
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!engine::WriteFileAtomically(cachePath, text, 0644, &error)) {
    LogManager::LogError("保存音频到缓存失败: " + error);
    return false;
  }
  LogManager::Log("音频已缓存到: " + cachePath);
  return true;
}

// Expects the leading dot: ".MP3" is lowered to ".mp3" and gives MPEG, while "mp3" or an empty
// string gives Unknown. The unsigned char parameter keeps std::tolower defined for bytes above
// 127.
engine::AudioType AudioDownloadUtils::GetAudioTypeFromExtension(const std::string& extension) {
  std::string lower = extension;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == ".mp3") return engine::AudioType::MPEG;
  if (lower == ".wav") return engine::AudioType::WAV;
  return engine::AudioType::Unknown;
}

}  // namespace Tools
