/*
 * Shows the picture behind an address on an image widget, using PNG files on disk as a cache.
 * SetImageUrl decodes a valid cached file before it returns; otherwise a coroutine on the host
 * downloads the picture, shows it and then saves it. A process-wide list holds the newest request
 * number of each widget, and a finished download checks it before touching the widget. The list
 * and its counter have no lock, so these calls belong on one thread.
 */
#include "service/media/image_utils.h"

#include <SDL.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/net/web_request.h"
#include "engine/platform/platform.h"
#include "engine/render/png_encoder.h"
#include "engine/ui/image.h"
#include "service/media/media_cache_names.h"
#include "service/net/cache_file.h"
#include "service/net/directory_utils.h"
#include "shell/log/log_manager.h"

namespace Tools {
namespace {

// An empty text counts as blank too, since the loop then finds nothing to reject.
bool IsBlank(const std::string& text) {
  for (const char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) return false;
  return true;
}

// The newest picture asked for a widget wins: each request takes a number, and a download
// shows its picture only while its number is still the widget's newest. Widgets are held
// by their life token, so a gone widget leaves no pointer behind.
struct PictureRequest {
  std::weak_ptr<engine::detail::ObjectLife> widget;
  // TakeNumber increments before handing out, so real numbers start at 1 and 0 is left for a
  // download without a widget.
  std::uint64_t number = 0;
};

std::vector<PictureRequest>& Requests() {
  static std::vector<PictureRequest> requests;
  return requests;
}

// Needs a non-null image. The counter is shared by all widgets: if A asks, then B, then A again,
// they get 1, 2 and 3, and A's entry changes from 1 to 3. A's first download still carries 1, so
// IsNewest turns it away whenever it arrives.
std::uint64_t TakeNumber(const engine::Image* image) {
  static std::uint64_t next = 0;
  auto& requests = Requests();
  // Drops entries of gone widgets so the list does not grow with every screen. The expired test
  // comes first because lock() would otherwise give a null pointer to dereference.
  std::erase_if(requests, [](const PictureRequest& r) { return r.widget.expired() || !r.widget.lock()->alive; });
  const auto& life = image->lifeToken();
  for (auto& r : requests) {
    // Compares life tokens, not widget addresses, because a new widget may be allocated where a
    // destroyed one was.
    if (r.widget.lock() == life) return r.number = ++next;
  }
  requests.push_back({life, ++next});
  return next;
}

bool IsNewest(const engine::Image* image, std::uint64_t number) {
  for (const auto& r : Requests()) {
    if (r.widget.lock() == image->lifeToken()) return r.number == number;
  }
  return false;
}

engine::Routine DownloadRoutine(engine::Ref<engine::Image> image, std::uint64_t number, std::string url,
                                std::string cachePath) {
  engine::WebRequestPtr request = engine::WebRequest::GetTexture(url);
  engine::WebRequest& finished = co_await request->SendWebRequest();
  // A transfer can succeed and still bring no picture, such as an error page, and then error() may
  // be empty. Nothing is shown or saved in that case.
  if (finished.result() != engine::WebRequestResult::Success || !finished.texture() ||
      finished.texture().missing()) {
    LogManager::LogError("Failed to download image: " +
                         (finished.error().empty() ? std::string("not a picture") : finished.error()));
    co_return;
  }
  // Checked after the wait, since the widget may have gone or been given another picture
  // meanwhile.
  if (image && IsNewest(image.get(), number)) image->SetSprite(finished.texture());
  // Saved even when the picture was not shown: the file belongs to the address, not to the widget,
  // and can serve a later request.
  ImageUtils::SaveImageToCache(finished.texture(), cachePath);
}

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

}  // namespace

std::string ImageUtils::CacheDirectory() {
  return (engine::Platform::PersistentDataPath() / kCacheFolderName).string();
}

// Each route takes a number for a non-null image, even when nothing is downloaded, so that older
// downloads lose their claim. A blank address leaves the current sprite in place.
void ImageUtils::SetImageUrl(engine::Component* host, engine::Image* image, const std::string& url, bool useCache,
                             int cacheExpirationTime) {
  if (IsBlank(url)) {
    if (image) TakeNumber(image);  // nor may an earlier download land now
    LogManager::LogWarning("URL is empty or null. Cannot set image.");
    return;
  }
  const std::string cachePath = GetCachePath(url);
  if (useCache && IsCacheValid(cachePath, cacheExpirationTime)) {
    if (image) TakeNumber(image);  // supersedes a download still in flight
    LoadImageFromCache(image, cachePath);
    return;
  }
  DownloadImage(host, image, url, cachePath);
}

std::string ImageUtils::GetCachePath(const std::string& url) {
  return (std::filesystem::path(CacheDirectory()) / MediaCacheNames::ImageFileName(url)).string();
}

bool ImageUtils::IsCacheValid(const std::string& cachePath, int cacheExpirationTime) {
  return CacheFile::IsValid(cachePath, cacheExpirationTime, DefaultCacheExpirationTime);
}

// Takes no request number itself; SetImageUrl does that first. A direct call therefore leaves an
// earlier download free to replace this sprite. With a null image the file is still decoded and
// the result reported.
bool ImageUtils::LoadImageFromCache(engine::Image* image, const std::string& cachePath) {
  const auto bytes = CacheFile::ReadBytes(cachePath);
  if (!bytes) return false;
  engine::Sprite sprite = engine::Sprite::FromEncoded(bytes->data(), bytes->size(), cachePath);
  if (!sprite || sprite.missing()) {
    LogManager::LogError("Failed to decode cached image: " + cachePath);
    return false;
  }
  if (image) image->SetSprite(sprite);
  LogManager::Log("Loaded image from cache: " + cachePath);
  return true;
}

void ImageUtils::DownloadImage(engine::Component* host, engine::Image* image, const std::string& url,
                               const std::string& cachePath) {
  if (!host) {
    LogManager::LogError("Failed to download image: no host for " + url);
    return;
  }
  // Taken when the download starts, so the order of asking decides and not the order of arrival.
  // Without an image the download only fills the cache.
  const std::uint64_t number = image ? TakeNumber(image) : 0;
  host->StartCoroutine(DownloadRoutine(engine::Ref<engine::Image>(image), number, url, cachePath));
}

bool ImageUtils::SaveImageToCache(const engine::Sprite& texture, const std::string& cachePath) {
  const auto& source = texture.source();
  if (!source || source->width() <= 0 || source->height() <= 0) return false;
  // Owns only a surface drawn here; a bitmap from the source is borrowed and must not be freed. It
  // is declared outside the branch so that the surface lives until the PNG is written.
  std::unique_ptr<SDL_Surface, SurfaceDeleter> rasterised;
  SDL_Surface* pixels = source->bitmap();
  if (!pixels) {  // vector art: cache the picture at its own size
    rasterised.reset(source->Rasterise(source->width(), source->height()));
    pixels = rasterised.get();
  }
  if (!pixels || !DirectoryUtils::EnsureDirectoryExists(cachePath)) return false;
  // Replaced whole or not at all, and a full disk is an error, never a half file.
  std::string error;
  if (!engine::SavePngFile(pixels, cachePath, &error)) {
    LogManager::LogError("Failed to cache image: " + error);
    return false;
  }
  LogManager::Log("Image cached at: " + cachePath);
  return true;
}

}  // namespace Tools
