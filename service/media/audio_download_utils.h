#pragma once
// Word and sentence audio through the device cache: a valid cached file is decoded
// from disk; otherwise the file is fetched on the host's routine, cached, then decoded.
// Failures end with onComplete(nullptr), so the player simply skips that clip.
#include <cstddef>
#include <functional>
#include <span>
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine {
class Component;
}

namespace Tools {

struct AudioDownloadUtils {
  using OnComplete = std::function<void(engine::AudioClipPtr)>;

  static constexpr const char* kCacheFolderName = "AudioCache";
  static constexpr int DefaultCacheExpirationTime = 172800;  // two days

  // The persistent data folder joined with "AudioCache".
  static std::string CacheDirectory();

  // cacheExpirationTime <= 0 means the default lifetime.
  static void SetAudioUrl(engine::Component* host, const std::string& url, OnComplete onComplete,
                          bool useCache = true, int cacheExpirationTime = -1);

  // SHA-256 of the address plus its extension in lower case (".mp3"), if it has one.
  static std::string GetCachePath(const std::string& url);
  static bool IsCacheValid(const std::string& cachePath, int cacheExpirationTime);
  // Decodes the cached file asynchronously (not bound to any host).
  static void LoadAudioFromCache(const std::string& cachePath, OnComplete onComplete);
  // Fetches on `host`, caches, then decodes; decodes the fetched bytes when the cache
  // cannot be written.
  static void DownloadAudioFile(engine::Component* host, const std::string& url, const std::string& cachePath,
                                OnComplete onComplete);
  static bool SaveAudioToCache(std::span<const std::byte> bytes, const std::string& cachePath);
  // ".mp3" MPEG, ".wav" WAV, anything else left to the decoder (any case).
  static engine::AudioType GetAudioTypeFromExtension(const std::string& extension);
};

// "file://" + the path, with bytes outside a URL's path alphabet percent-escaped.
std::string FileUrl(const std::string& path);

}  // namespace Tools
