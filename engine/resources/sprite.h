#pragma once
// A picture to draw: a decoded bitmap, or SVG markup that the renderer rasterises at the
// size it is shown (so vector art stays crisp at any scale). Cheap to copy.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {

// Nine-slice insets in source pixels, in the order left, bottom, right, top.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
  bool operator==(const SpriteBorder&) const = default;
};

class ImageSource {
 public:
  // Takes ownership of `surface` (converted to ARGB8888 when it is another format).
  static std::shared_ptr<ImageSource> FromSurface(SDL_Surface* surface);
  static std::shared_ptr<ImageSource> FromSvg(std::string markup, int width, int height);
  ~ImageSource();
  ImageSource(const ImageSource&) = delete;
  ImageSource& operator=(const ImageSource&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  bool isSvg() const { return !svg_.empty(); }
  // The SVG markup (empty for bitmaps).
  std::string_view svgMarkup() const { return svg_; }
  std::uint64_t id() const { return id_; }
  // The bitmap pixels (null for SVG sources). Owned by the source.
  SDL_Surface* bitmap() const { return bitmap_; }
  // A new ARGB8888 surface of exactly width × height; the caller frees it. For bitmaps this
  // is a copy of the pixels at their own size when the sizes match, else a scaled copy.
  SDL_Surface* Rasterise(int width, int height) const;

 private:
  ImageSource() = default;
  SDL_Surface* bitmap_ = nullptr;
  std::string svg_;
  int width_ = 0, height_ = 0;
  std::uint64_t id_ = 0;
};

class Sprite {
 public:
  Sprite() = default;  // "no sprite": an image without one draws a plain colour
  static Sprite Missing(std::string name);
  // Takes ownership of `surface`; a null surface gives a missing sprite.
  static Sprite FromSurface(SDL_Surface* surface, std::string name = {});
  // Decodes PNG/JPEG/SVG bytes (downloaded pictures); undecodable bytes give a missing sprite.
  static Sprite FromEncoded(const void* data, std::size_t size, std::string name = {});
  static Sprite FromSource(std::shared_ptr<const ImageSource> source, std::string name = {});

  bool valid() const { return source_ != nullptr; }
  explicit operator bool() const { return valid(); }
  // True for a sprite whose file could not be found or decoded: it draws nothing at all.
  bool missing() const { return missing_; }
  float width() const { return source_ ? static_cast<float>(source_->width()) : 0.f; }
  float height() const { return source_ ? static_cast<float>(source_->height()) : 0.f; }
  const std::string& name() const { return name_; }
  const std::shared_ptr<const ImageSource>& source() const { return source_; }

  SpriteBorder border;
  float pixelsPerUnit = 100.f;  // world size of a sprite renderer = pixels / pixelsPerUnit

  bool operator==(const Sprite& other) const {
    return source_ == other.source_ && missing_ == other.missing_ && border == other.border &&
           pixelsPerUnit == other.pixelsPerUnit;
  }

 private:
  std::shared_ptr<const ImageSource> source_;
  std::string name_;
  bool missing_ = false;
};

}  // namespace engine
