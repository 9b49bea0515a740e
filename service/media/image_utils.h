#pragma once
// Remote pictures (word cards, avatars) through the device cache: a valid cached PNG is
// shown at once; otherwise the picture is fetched on the host's routine, shown and
// cached as PNG whatever format the server sent. A failure leaves the widget as it was.
#include <string>

#include "engine/resources/sprite.h"

namespace engine {
class Component;
class Image;
}  // namespace engine

namespace Tools {

struct ImageUtils {
  static constexpr const char* kCacheFolderName = "ImageCache";
  static constexpr int DefaultCacheExpirationTime = 172800;  // two days

  // The persistent data folder joined with "ImageCache".
  static std::string CacheDirectory();

  // A blank address changes nothing (one warning line). cacheExpirationTime <= 0 means
  // the default lifetime.
  static void SetImageUrl(engine::Component* host, engine::Image* image, const std::string& url,
                          bool useCache = true, int cacheExpirationTime = -1);

  // SHA-256 of the address, no extension.
  static std::string GetCachePath(const std::string& url);
  static bool IsCacheValid(const std::string& cachePath, int cacheExpirationTime);
  // False when the file is gone or does not decode (the widget is left as it was).
  static bool LoadImageFromCache(engine::Image* image, const std::string& cachePath);
  static void DownloadImage(engine::Component* host, engine::Image* image, const std::string& url,
                            const std::string& cachePath);
  // Encodes the picture as PNG and replaces the cache file atomically.
  static bool SaveImageToCache(const engine::Sprite& texture, const std::string& cachePath);
};

}  // namespace Tools
