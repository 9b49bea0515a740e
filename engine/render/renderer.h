#pragma once
// The drawing backend on SDL_Renderer. UI art and glyphs come from atlas textures so that
// consecutive draws share a texture and batch. Three kinds: a window (GPU when the
// machine really has one, else a pure software framebuffer), an offscreen surface
// (headless screenshots), and a null backend that skips drawing altogether.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/rgba.h"
#include "engine/render/text_layout.h"
#include "engine/resources/sprite.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

struct RectF {
  float x = 0, y = 0, w = 0, h = 0;
};

enum class FillMethod { Horizontal, Vertical, Radial360 };
enum class DrawMode { Simple, Sliced, Filled };

struct ImageDraw {
  RectF rect;                  // screen pixels, before rotation
  float angle = 0;             // degrees clockwise, about `pivotX/pivotY` (0..1 in rect)
  float pivotX = 0.5f, pivotY = 0.5f;
  Rgba color;
  DrawMode mode = DrawMode::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;          // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 top
  float fillAmount = 1;
  bool fillClockwise = true;
  float sliceScale = 1;        // screen pixels per sprite pixel for nine-slice borders
  bool clipToEllipse = false;  // only the ellipse inscribed in the rect is drawn (round avatars)
};

struct TextDraw {
  float x = 0, y = 0;          // screen position of the layout rect's top left
  float scale = 1;             // extra scale on the laid-out pixels (1 = as laid out)
  float angle = 0;
  float pivotX = 0, pivotY = 0;  // rotation centre, screen pixels relative to x/y
  Rgba color;
  Rgba outlineColor{0, 0, 0, 255};
};

enum class RendererPreference { Auto, Accelerated, Software };
// From $WORDTRAIL_RENDERER ("accelerated", "software", anything else: auto).
RendererPreference RendererPreferenceFromEnvironment();

class Renderer {
 public:
  enum class Kind { Window, Surface, Null };
  static std::unique_ptr<Renderer> ForWindow(SDL_Window* window, RendererPreference preference);
  static std::unique_ptr<Renderer> ForSurface(int width, int height);
  static std::unique_ptr<Renderer> Null(int width, int height);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  Kind kind() const { return kind_; }
  const std::string& backendName() const { return backendName_; }
  int width() const { return width_; }
  int height() const { return height_; }
  SDL_Renderer* sdl() const { return renderer_; }
  // Re-reads the output size (after a window resize).
  void UpdateSize();

  void BeginFrame(Rgba clear);
  void DrawImage(const Sprite& sprite, const ImageDraw& draw);
  void DrawText(const TextLayout& layout, const TextDraw& draw);
  void PushClip(const RectF& rect);
  void PopClip();
  void EndFrame();
  // The last frame as a PNG file.
  bool SaveScreenshot(const std::string& path);

  struct Stats {
    int draws = 0;
    int textureUploads = 0;
    int rasterisations = 0;
  };
  const Stats& frameStats() const { return stats_; }
  static std::uint64_t TotalRasterisations();

  struct Impl;

 private:
  Renderer() = default;
  Kind kind_ = Kind::Null;
  std::string backendName_;
  int width_ = 0, height_ = 0;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* target_ = nullptr;
  std::unique_ptr<Impl> impl_;
  Stats stats_;
};

}  // namespace engine
