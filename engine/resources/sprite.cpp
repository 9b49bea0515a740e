/*
 * Holds picture sources, either a decoded ARGB bitmap or SVG markup, and makes rasters of them at
 * a requested size. Factories report failure as a null source, which the Sprite functions turn
 * into a missing sprite that keeps its name. Encoded bytes are sorted into SVG or bitmap here, and
 * both ways end in FromSource.
 */
#include "engine/resources/sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/resources/svg_size.h"

namespace engine {
namespace {

// Ids start at 1 and count up, so a raster cached under the id of a deleted source is not mistaken
// for a new one's.
std::uint64_t NextSourceId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

// Takes over the surface: it is either returned unchanged or freed, even when the conversion fails
// and the result is null.
SDL_Surface* ToArgb(SDL_Surface* surface) {
  if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  return converted;
}

}  // namespace

// Owns `surface` from the call on; the destructor frees it.
std::shared_ptr<ImageSource> ImageSource::FromSurface(SDL_Surface* surface) {
  surface = ToArgb(surface);
  if (!surface) return nullptr;
  std::shared_ptr<ImageSource> source(new ImageSource());
  source->bitmap_ = surface;
  source->width_ = surface->w;
  source->height_ = surface->h;
  source->id_ = NextSourceId();
  return source;
}

std::shared_ptr<ImageSource> ImageSource::FromSvg(std::string markup, int width, int height) {
  // Rasterise tells the two kinds apart by empty markup and divides by both sizes, so neither may
  // be empty or zero here.
  if (markup.empty() || width <= 0 || height <= 0) return nullptr;
  std::shared_ptr<ImageSource> source(new ImageSource());
  source->svg_ = std::move(markup);
  source->width_ = width;
  source->height_ = height;
  source->id_ = NextSourceId();
  return source;
}

ImageSource::~ImageSource() {
  if (bitmap_) SDL_FreeSurface(bitmap_);
}

// The caller owns the new surface; null means a bad size or a failed step.
SDL_Surface* ImageSource::Rasterise(int width, int height) const {
  if (width <= 0 || height <= 0) return nullptr;
  if (!svg_.empty()) {
    // SDL_image keeps the aspect ratio (it fits inside the size asked), so rasterise at
    // the larger uniform scale and squeeze the other axis down to the shape shown.
    const double scale = std::max(static_cast<double>(width) / width_, static_cast<double>(height) / height_);
    const int w = std::max(width, static_cast<int>(std::ceil(width_ * scale - 0.01)));
    const int h = std::max(height, static_cast<int>(std::ceil(height_ * scale - 0.01)));
    // The stream reads svg_ in place, without a copy.
    SDL_RWops* rw = SDL_RWFromConstMem(svg_.data(), static_cast<int>(svg_.size()));
    SDL_Surface* loaded = IMG_LoadSizedSVG_RW(rw, w, h);  // leaves the stream open
    SDL_RWclose(rw);
    SDL_Surface* raster = ToArgb(loaded);
    if (!raster || (raster->w == width && raster->h == height)) return raster;
    // Only the pixels the art covers whole: the last column or row of the bigger axis is
    // partly outside the picture, and would leave a see-through edge on opaque art.
    const int coveredW = std::clamp(static_cast<int>(std::floor(width_ * scale + 0.01)), width, raster->w);
    const int coveredH = std::clamp(static_cast<int>(std::floor(height_ * scale + 0.01)), height, raster->h);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out) {
      SDL_Rect src{0, 0, coveredW, coveredH};
      SDL_Rect dst{0, 0, width, height};
      SDL_SoftStretchLinear(raster, &src, out, &dst);
    }
    SDL_FreeSurface(raster);
    return out;
  }
  if (!bitmap_) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  // Without blending, the blit copies alpha as it is instead of mixing the pixels into the empty
  // target.
  SDL_SetSurfaceBlendMode(bitmap_, SDL_BLENDMODE_NONE);
  if (width == bitmap_->w && height == bitmap_->h) {
    SDL_BlitSurface(bitmap_, nullptr, out, nullptr);
  } else {
    SDL_Rect dst{0, 0, width, height};
    SDL_SoftStretchLinear(bitmap_, nullptr, out, &dst);
  }
  SDL_SetSurfaceBlendMode(bitmap_, SDL_BLENDMODE_BLEND);
  return out;
}

Sprite Sprite::Missing(std::string name) {
  Sprite sprite;
  sprite.name_ = std::move(name);
  sprite.missing_ = true;
  return sprite;
}

Sprite Sprite::FromSource(std::shared_ptr<const ImageSource> source, std::string name) {
  if (!source) return Missing(std::move(name));
  Sprite sprite;
  sprite.source_ = std::move(source);
  sprite.name_ = std::move(name);
  return sprite;
}

Sprite Sprite::FromSurface(SDL_Surface* surface, std::string name) {
  return FromSource(ImageSource::FromSurface(surface), std::move(name));
}

Sprite Sprite::FromEncoded(const void* data, std::size_t size, std::string name) {
  if (!data || size == 0) return Missing(std::move(name));
  std::string_view text(static_cast<const char*>(data), size);
  // Both branches finish reading `data` before returning: markup is copied into a string and
  // bitmaps are decoded.
  if (LooksLikeSvg(text)) {
    SvgInfo info = ReadSvgInfo(text);
    Sprite sprite = FromSource(ImageSource::FromSvg(std::string(text), info.width, info.height),
                               std::move(name));
    sprite.border = info.border;
    return sprite;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  // The 1 makes SDL_image close the stream, on failure too.
  return FromSurface(IMG_Load_RW(rw, 1), std::move(name));
}

}  // namespace engine
