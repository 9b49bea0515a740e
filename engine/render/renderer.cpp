#include "engine/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/sprite_atlas.h"

namespace engine {
namespace {

std::atomic<std::uint64_t> g_rasterisations{0};

bool MachineHasGpu() {
#ifdef __linux__
  std::error_code ec;
  return std::filesystem::exists("/dev/dri", ec) && !std::filesystem::is_empty("/dev/dri", ec);
#else
  return true;
#endif
}

// An "accelerated" GL renderer on Mesa's CPU rasteriser costs several times the CPU of
// SDL's own software framebuffer.
bool RunsOnCpuRasteriser(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
    return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto glGetString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!glGetString) return false;
  const unsigned char* name = glGetString(0x1F01 /* GL_RENDERER */);
  if (!name) return false;
  const char* text = reinterpret_cast<const char*>(name);
  return std::strstr(text, "llvmpipe") || std::strstr(text, "softpipe") || std::strstr(text, "swrast");
}

SDL_FRect ToSdl(const RectF& r) { return {r.x, r.y, r.w, r.h}; }

void SetMod(SDL_Texture* texture, Rgba c) {
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
}

}  // namespace

struct Renderer::Impl {
  explicit Impl(SDL_Renderer* r) : atlas(r) {}
  SpriteAtlas atlas;
  struct GlyphTexture {
    SDL_Texture* texture = nullptr;
    std::uint64_t pageId = 0, version = 0;
  };
  std::vector<GlyphTexture> glyphTextures;
  // Software blitters are several times faster without colour modulation, so software
  // renderers bake tints into sprite rasters and keep glyph pages per colour.
  bool bakeColors = false;
  struct ColouredPage {
    int page = -1;
    std::uint32_t rgb = 0;
    SDL_Texture* texture = nullptr;
    std::uint64_t pageId = 0, version = 0;
    std::uint64_t lastUsed = 0;
  };
  std::vector<ColouredPage> colouredPages;
  std::vector<Uint32> scratch;
  std::uint64_t frame = 0;
  std::vector<SDL_Rect> clips;
  bool clipEmpty = false;
  std::vector<SDL_Vertex> vertices;

  ~Impl() {
    for (GlyphTexture& g : glyphTextures) {
      if (g.texture) SDL_DestroyTexture(g.texture);
    }
    for (ColouredPage& c : colouredPages) {
      if (c.texture) SDL_DestroyTexture(c.texture);
    }
  }
  // The glyph page drawn in one colour; null when no copy can be made (use colour mod).
  SDL_Texture* Coloured(SDL_Renderer* r, int pageIndex, const AtlasPage& page, std::uint32_t rgb, int& uploads);
};

SDL_Texture* Renderer::Impl::Coloured(SDL_Renderer* r, int pageIndex, const AtlasPage& page, std::uint32_t rgb,
                                      int& uploads) {
  constexpr std::size_t kMaxCopies = 32;
  ColouredPage* slot = nullptr;
  for (ColouredPage& c : colouredPages) {
    if (c.page == pageIndex && c.rgb == rgb) {
      slot = &c;
      break;
    }
  }
  if (!slot) {
    if (colouredPages.size() < kMaxCopies) {
      colouredPages.push_back({});
      slot = &colouredPages.back();
    } else {
      // Reuse the copy used longest ago, unless it is needed in this very frame.
      slot = &colouredPages.front();
      for (ColouredPage& c : colouredPages)
        if (c.lastUsed < slot->lastUsed) slot = &c;
      if (slot->lastUsed == frame) return nullptr;
    }
    slot->page = pageIndex;
    slot->rgb = rgb;
    slot->version = 0;
  }
  if (!slot->texture || slot->pageId != page.id) {
    if (slot->texture) SDL_DestroyTexture(slot->texture);
    slot->texture = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, page.pixels->w,
                                      page.pixels->h);
    if (!slot->texture) return nullptr;
    SDL_SetTextureBlendMode(slot->texture, SDL_BLENDMODE_BLEND);
    slot->pageId = page.id;
    slot->version = 0;
  }
  if (slot->version != page.version) {
    const int w = page.pixels->w, h = page.pixels->h;
    scratch.resize(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
      const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(page.pixels->pixels) + y * page.pixels->pitch);
      Uint32* dst = scratch.data() + static_cast<std::size_t>(y) * w;
      for (int x = 0; x < w; ++x) dst[x] = (src[x] & 0xFF000000u) | rgb;
    }
    SDL_UpdateTexture(slot->texture, nullptr, scratch.data(), w * 4);
    slot->version = page.version;
    ++uploads;
  }
  slot->lastUsed = frame;
  return slot->texture;
}

RendererPreference RendererPreferenceFromEnvironment() {
  const char* env = std::getenv("WORDTRAIL_RENDERER");
  if (!env) return RendererPreference::Auto;
  if (std::strcmp(env, "accelerated") == 0) return RendererPreference::Accelerated;
  if (std::strcmp(env, "software") == 0) return RendererPreference::Software;
  return RendererPreference::Auto;
}

std::unique_ptr<Renderer> Renderer::ForWindow(SDL_Window* window, RendererPreference preference) {
  if (preference == RendererPreference::Auto)
    preference = MachineHasGpu() ? RendererPreference::Accelerated : RendererPreference::Software;
  SDL_Renderer* sdl = nullptr;
  if (preference == RendererPreference::Accelerated) {
    sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (sdl && RunsOnCpuRasteriser(sdl)) {
      Log::Info("renderer: GL runs on the CPU here; using the software framebuffer");
      SDL_DestroyRenderer(sdl);
      sdl = nullptr;
    }
  }
  if (!sdl) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!sdl) {
    Log::Error(std::string("cannot create a renderer: ") + SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<Renderer> r(new Renderer());
  r->kind_ = Kind::Window;
  r->window_ = window;
  r->renderer_ = sdl;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(sdl, &info);
  r->backendName_ = info.name ? info.name : "unknown";
  r->impl_ = std::make_unique<Impl>(sdl);
  r->impl_->bakeColors = (info.flags & SDL_RENDERER_SOFTWARE) != 0 || r->backendName_ == "software";
  r->UpdateSize();
  return r;
}

std::unique_ptr<Renderer> Renderer::ForSurface(int width, int height) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!target) return nullptr;
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
  if (!sdl) {
    SDL_FreeSurface(target);
    return nullptr;
  }
  std::unique_ptr<Renderer> r(new Renderer());
  r->kind_ = Kind::Surface;
  r->backendName_ = "surface";
  r->target_ = target;
  r->renderer_ = sdl;
  r->width_ = width;
  r->height_ = height;
  r->impl_ = std::make_unique<Impl>(sdl);
  r->impl_->bakeColors = true;
  return r;
}

std::unique_ptr<Renderer> Renderer::Null(int width, int height) {
  std::unique_ptr<Renderer> r(new Renderer());
  r->kind_ = Kind::Null;
  r->backendName_ = "null";
  r->width_ = width;
  r->height_ = height;
  return r;
}

Renderer::~Renderer() {
  impl_.reset();  // textures before their renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (target_) SDL_FreeSurface(target_);
}

std::uint64_t Renderer::TotalRasterisations() { return g_rasterisations.load(); }

void Renderer::UpdateSize() {
  if (renderer_ && kind_ == Kind::Window) SDL_GetRendererOutputSize(renderer_, &width_, &height_);
}

void Renderer::BeginFrame(Rgba clear) {
  stats_ = {};
  if (!renderer_) return;
  ++impl_->frame;
  impl_->clips.clear();
  impl_->clipEmpty = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Renderer::EndFrame() {
  if (!renderer_) return;
  if (kind_ == Kind::Window) {
    SDL_RenderPresent(renderer_);
  } else {
    SDL_RenderFlush(renderer_);
  }
}

void Renderer::PushClip(const RectF& rect) {
  if (!renderer_) return;
  SDL_Rect r{static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)), 0, 0};
  r.w = static_cast<int>(std::ceil(rect.x + rect.w)) - r.x;
  r.h = static_cast<int>(std::ceil(rect.y + rect.h)) - r.y;
  if (!impl_->clips.empty()) {
    SDL_Rect out{};
    if (!SDL_IntersectRect(&r, &impl_->clips.back(), &out)) out = {r.x, r.y, 0, 0};
    r = out;
  }
  impl_->clips.push_back(r);
  impl_->clipEmpty = r.w <= 0 || r.h <= 0;
  if (!impl_->clipEmpty) SDL_RenderSetClipRect(renderer_, &r);
}

void Renderer::PopClip() {
  if (!renderer_ || impl_->clips.empty()) return;
  impl_->clips.pop_back();
  if (impl_->clips.empty()) {
    impl_->clipEmpty = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
  } else {
    const SDL_Rect& r = impl_->clips.back();
    impl_->clipEmpty = r.w <= 0 || r.h <= 0;
    if (!impl_->clipEmpty) SDL_RenderSetClipRect(renderer_, &r);
  }
}

namespace {

struct Piece {
  SDL_Rect src;
  SDL_FRect dst;
};

// Cuts an unrotated copy down to the part inside [0, w) x [0, h), keeping the exact
// source-to-screen mapping (whole source pixels, the screen rect moved to match). SDL's
// software renderer otherwise stretches a copy that crosses the target's edge into a
// temporary surface of the full destination size: a field many screens large cost
// milliseconds a frame that way. False when nothing is left to draw.
bool ClipToTarget(Piece& p, float w, float h) {
  if (p.dst.x >= 0 && p.dst.y >= 0 && p.dst.x + p.dst.w <= w && p.dst.y + p.dst.h <= h) return true;
  auto axis = [](int& s0, int& sLen, float& d0, float& dLen, float limit) {
    const float scale = dLen / static_cast<float>(sLen);
    const float lo = std::max(0.f, d0), hi = std::min(limit, d0 + dLen);
    if (hi <= lo) return false;
    const int first = std::clamp(static_cast<int>(std::floor((lo - d0) / scale)), 0, sLen - 1);
    const int last = std::clamp(static_cast<int>(std::ceil((hi - d0) / scale)), first + 1, sLen);
    d0 += first * scale;
    dLen = (last - first) * scale;
    s0 += first;
    sLen = last - first;
    return true;
  };
  return axis(p.src.x, p.src.w, p.dst.x, p.dst.w, w) && axis(p.src.y, p.src.h, p.dst.y, p.dst.h, h);
}

// A triangle fan of the filled part of a radial fill, clockwise from 12 o'clock.
void RadialFan(const RectF& r, float amount, bool clockwise, SDL_Texture* texture, const SDL_Rect* src,
               int texW, int texH, Rgba color, std::vector<SDL_Vertex>& out) {
  out.clear();
  const float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
  auto vertex = [&](float x, float y) {
    SDL_Vertex v{};
    v.position = {x, y};
    v.color = {color.r, color.g, color.b, color.a};
    if (texture && src) {
      float u = (x - r.x) / r.w, w = (y - r.y) / r.h;
      v.tex_coord = {(src->x + u * src->w) / texW, (src->y + w * src->h) / texH};
    }
    return v;
  };
  // Walk the rect's border from the top centre; points on the border by angle.
  auto border = [&](float angle) {
    float dx = std::sin(angle), dy = -std::cos(angle);
    float sx = std::abs(dx) > 1e-6f ? (r.w / 2) / std::abs(dx) : 1e9f;
    float sy = std::abs(dy) > 1e-6f ? (r.h / 2) / std::abs(dy) : 1e9f;
    float s = std::min(sx, sy);
    return std::pair<float, float>{cx + dx * s, cy + dy * s};
  };
  const float total = std::clamp(amount, 0.f, 1.f) * 2 * static_cast<float>(M_PI);
  const int segments = std::max(1, static_cast<int>(std::ceil(total / (static_cast<float>(M_PI) / 16))));
  const SDL_Vertex centre = vertex(cx, cy);
  auto [px, py] = border(0);
  for (int k = 1; k <= segments; ++k) {
    float a = total * k / segments;
    auto [x, y] = border(clockwise ? a : -a);
    out.push_back(centre);
    out.push_back(vertex(px, py));
    out.push_back(vertex(x, y));
    px = x;
    py = y;
  }
}

// A triangle list of the ellipse inscribed in `r`, turned `angle` degrees about the pivot.
void EllipseFan(const RectF& r, float angle, float pivotX, float pivotY, SDL_Texture* texture, const SDL_Rect* src,
                int texW, int texH, Rgba color, std::vector<SDL_Vertex>& out) {
  out.clear();
  const float c = std::cos(angle * static_cast<float>(M_PI) / 180), s = std::sin(angle * static_cast<float>(M_PI) / 180);
  auto vertex = [&](float x, float y) {
    SDL_Vertex v{};
    const float ox = x - pivotX, oy = y - pivotY;
    v.position = {pivotX + ox * c - oy * s, pivotY + ox * s + oy * c};
    v.color = {color.r, color.g, color.b, color.a};
    if (texture && src) {
      const float u = (x - r.x) / r.w, w = (y - r.y) / r.h;
      v.tex_coord = {(src->x + u * src->w) / texW, (src->y + w * src->h) / texH};
    }
    return v;
  };
  const float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
  const int segments = std::clamp(static_cast<int>(std::max(r.w, r.h) / 3), 24, 128);
  const SDL_Vertex centre = vertex(cx, cy);
  SDL_Vertex previous = vertex(cx + r.w / 2, cy);
  for (int k = 1; k <= segments; ++k) {
    const float a = 2 * static_cast<float>(M_PI) * k / segments;
    const SDL_Vertex next = vertex(cx + std::cos(a) * r.w / 2, cy + std::sin(a) * r.h / 2);
    out.push_back(centre);
    out.push_back(previous);
    out.push_back(next);
    previous = next;
  }
}

}  // namespace

void Renderer::DrawImage(const Sprite& sprite, const ImageDraw& d) {
  if (!renderer_ || impl_->clipEmpty || sprite.missing() || d.color.a == 0) return;
  if (d.rect.w <= 0 || d.rect.h <= 0) return;
  const bool filled = d.mode == DrawMode::Filled;
  if (filled && d.fillAmount <= 0) return;

  if (filled && d.fillMethod != FillMethod::Radial360 && d.fillAmount < 1 && sprite.valid() &&
      !sprite.border.IsZero()) {
    // Bordered art fills as a shorter nine-slice, so a bar keeps its rounded ends.
    ImageDraw part = d;
    part.mode = DrawMode::Sliced;
    const float a = std::clamp(d.fillAmount, 0.f, 1.f);
    if (d.fillMethod == FillMethod::Horizontal) {
      part.rect.w = d.rect.w * a;
      if (d.fillOrigin == 1) part.rect.x += d.rect.w - part.rect.w;
    } else {
      part.rect.h = d.rect.h * a;
      if (d.fillOrigin != 1) part.rect.y += d.rect.h - part.rect.h;
    }
    part.pivotX = (d.rect.x + d.rect.w * d.pivotX - part.rect.x) / std::max(part.rect.w, 1e-3f);
    part.pivotY = (d.rect.y + d.rect.h * d.pivotY - part.rect.y) / std::max(part.rect.h, 1e-3f);
    DrawImage(sprite, part);
    return;
  }

  // The raster and the pieces to copy.
  SDL_Texture* texture = nullptr;
  SDL_Rect whole{};
  int rasterW = 0, rasterH = 0;
  bool baked = false;
  if (sprite.valid()) {
    const ImageSource& source = *sprite.source();
    int w = 0, h = 0;
    if (d.mode == DrawMode::Sliced && !sprite.border.IsZero()) {
      w = SnapRasterSize(sprite.width() * d.sliceScale);
      h = SnapRasterSize(sprite.height() * d.sliceScale);
    } else {
      w = SnapRasterSize(d.rect.w);
      h = SnapRasterSize(d.rect.h);
    }
    int made = 0;
    const std::uint32_t rgb = (std::uint32_t{d.color.r} << 16) | (std::uint32_t{d.color.g} << 8) | d.color.b;
    baked = impl_->bakeColors && impl_->atlas.CanBakeTint(source, rgb);
    const SpriteAtlas::Entry* entry = impl_->atlas.Get(source, w, h, made, baked ? rgb : SpriteAtlas::kNoTint);
    if (made) {
      stats_.rasterisations += made;
      g_rasterisations += made;
    }
    if (!entry) return;
    texture = entry->texture;
    whole = entry->rect;
    rasterW = whole.w;
    rasterH = whole.h;
    SetMod(texture, baked ? Rgba{255, 255, 255, d.color.a} : d.color);
  }
  const Rgba vertexColor = baked ? Rgba{255, 255, 255, d.color.a} : d.color;

  Piece pieces[9];
  int count = 0;
  RectF r = d.rect;
  if (d.angle == 0 && d.mode == DrawMode::Simple && sprite.valid() && sprite.source()->isSvg()) {
    // Show the raster pixel for pixel: the snapped size differs from the rect by < 2 %.
    r.x = std::round(r.x + (r.w - rasterW) / 2);
    r.y = std::round(r.y + (r.h - rasterH) / 2);
    r.w = static_cast<float>(rasterW);
    r.h = static_cast<float>(rasterH);
  }

  if (d.clipToEllipse && d.mode == DrawMode::Simple) {
    int tw = 0, th = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    EllipseFan(r, d.angle, d.rect.x + d.rect.w * d.pivotX, d.rect.y + d.rect.h * d.pivotY, texture,
               texture ? &whole : nullptr, tw, th, vertexColor, impl_->vertices);
    SDL_RenderGeometry(renderer_, texture, impl_->vertices.data(), static_cast<int>(impl_->vertices.size()),
                       nullptr, 0);
    ++stats_.draws;
    return;
  }

  if (filled && d.fillMethod == FillMethod::Radial360 && d.fillAmount < 1) {
    int tw = 0, th = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    RadialFan(r, d.fillAmount, d.fillClockwise, texture, texture ? &whole : nullptr, tw, th, vertexColor,
              impl_->vertices);
    SDL_RenderGeometry(renderer_, texture, impl_->vertices.data(), static_cast<int>(impl_->vertices.size()),
                       nullptr, 0);
    ++stats_.draws;
    return;
  }

  if (filled && d.fillMethod != FillMethod::Radial360 && d.fillAmount < 1) {
    const float a = std::clamp(d.fillAmount, 0.f, 1.f);
    SDL_Rect src = whole;
    if (d.fillMethod == FillMethod::Horizontal) {
      const float w = r.w * a;
      src.w = std::max(1, static_cast<int>(std::lround(whole.w * a)));
      if (d.fillOrigin == 1) {
        src.x = whole.x + whole.w - src.w;
        r.x += r.w - w;
      }
      r.w = w;
    } else {
      const float h = r.h * a;
      src.h = std::max(1, static_cast<int>(std::lround(whole.h * a)));
      if (d.fillOrigin != 1) {  // from the bottom
        src.y = whole.y + whole.h - src.h;
        r.y += r.h - h;
      }
      r.h = h;
    }
    pieces[count++] = {src, ToSdl(r)};
  } else if (d.mode == DrawMode::Sliced && sprite.valid() && !sprite.border.IsZero()) {
    // Border widths in raster pixels and on screen; shrink both when the rect is too small.
    const float kx = rasterW / sprite.width(), ky = rasterH / sprite.height();
    float sl = sprite.border.left * kx, sr = sprite.border.right * kx;
    float sb = sprite.border.bottom * ky, st = sprite.border.top * ky;
    float dl = sprite.border.left * d.sliceScale, dr = sprite.border.right * d.sliceScale;
    float db = sprite.border.bottom * d.sliceScale, dt = sprite.border.top * d.sliceScale;
    if (dl + dr > r.w) {
      float f = r.w / (dl + dr);
      dl *= f;
      dr *= f;
    }
    if (dt + db > r.h) {
      float f = r.h / (dt + db);
      dt *= f;
      db *= f;
    }
    int sx[4] = {whole.x, whole.x + static_cast<int>(std::lround(sl)),
                       whole.x + whole.w - static_cast<int>(std::lround(sr)), whole.x + whole.w};
    int sy[4] = {whole.y, whole.y + static_cast<int>(std::lround(st)),
                       whole.y + whole.h - static_cast<int>(std::lround(sb)), whole.y + whole.h};
    // Borders that meet leave no middle to stretch: use the one pixel where they meet.
    int* mids[2][2] = {{&sx[1], &sx[2]}, {&sy[1], &sy[2]}};
    for (auto& m : mids) {
      if (*m[1] <= *m[0]) {
        const int at = std::clamp((*m[0] + *m[1]) / 2, 0, 1 << 20);
        *m[0] = at;
        *m[1] = at + 1;
      }
    }
    // Whole-pixel seams: pieces that overlap or leave a gap show as lines when translucent.
    auto snap = [&](float v) { return d.angle == 0 ? std::round(v) : v; };
    const float dx[4] = {snap(r.x), std::round(r.x + dl), std::round(r.x + r.w - dr), snap(r.x + r.w)};
    const float dy[4] = {snap(r.y), std::round(r.y + dt), std::round(r.y + r.h - db), snap(r.y + r.h)};
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        SDL_Rect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
        SDL_FRect dst{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
        if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) continue;
        pieces[count++] = {src, dst};
      }
    }
  } else {
    pieces[count++] = {whole, ToSdl(r)};
  }

  const float pivotX = d.rect.x + d.rect.w * d.pivotX, pivotY = d.rect.y + d.rect.h * d.pivotY;
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  const float targetW = static_cast<float>(width()) / scaleX, targetH = static_cast<float>(height()) / scaleY;
  for (int k = 0; k < count; ++k) {
    Piece& p = pieces[k];
    if (texture && d.angle == 0 && !ClipToTarget(p, targetW, targetH)) continue;
    ++stats_.draws;
    if (!texture) {
      SDL_SetRenderDrawColor(renderer_, d.color.r, d.color.g, d.color.b, d.color.a);
      if (d.angle == 0) {
        SDL_RenderFillRectF(renderer_, &p.dst);
      } else {
        // A rotated plain rectangle: two triangles.
        const float c = std::cos(d.angle * static_cast<float>(M_PI) / 180), s = std::sin(d.angle * static_cast<float>(M_PI) / 180);
        auto at = [&](float x, float y) {
          SDL_Vertex v{};
          float ox = x - pivotX, oy = y - pivotY;
          v.position = {pivotX + ox * c - oy * s, pivotY + ox * s + oy * c};
          v.color = {d.color.r, d.color.g, d.color.b, d.color.a};
          return v;
        };
        SDL_Vertex v[4] = {at(p.dst.x, p.dst.y), at(p.dst.x + p.dst.w, p.dst.y),
                           at(p.dst.x + p.dst.w, p.dst.y + p.dst.h), at(p.dst.x, p.dst.y + p.dst.h)};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
      }
      continue;
    }
    if (d.angle == 0) {
      SDL_RenderCopyF(renderer_, texture, &p.src, &p.dst);
    } else {
      SDL_FPoint centre{pivotX - p.dst.x, pivotY - p.dst.y};
      SDL_RenderCopyExF(renderer_, texture, &p.src, &p.dst, d.angle, &centre, SDL_FLIP_NONE);
    }
  }
}

void Renderer::DrawText(const TextLayout& layout, const TextDraw& d) {
  if (!renderer_ || impl_->clipEmpty || layout.quads.empty()) return;
  const std::vector<AtlasPage>& pages = GlyphAtlas::Pages();
  auto& textures = impl_->glyphTextures;
  if (textures.size() < pages.size()) textures.resize(pages.size());
  const bool exact = d.scale == 1 && d.angle == 0;
  const float ox = exact ? std::round(d.x) : d.x, oy = exact ? std::round(d.y) : d.y;
  int lastPage = -1;
  std::uint32_t lastRgb = 0xFFFFFFFFu;
  int lastColouredPage = -1;
  SDL_Texture* lastColoured = nullptr;
  for (const GlyphQuad& q : layout.quads) {
    if (q.page < 0 || q.page >= static_cast<int>(pages.size())) continue;
    const AtlasPage& page = pages[q.page];
    Rgba c = q.outline ? d.outlineColor : q.hasColor ? q.color : d.color;
    if (q.hasColor || q.outline) c.a = static_cast<std::uint8_t>(c.a * d.color.a / 255);
    if (c.a == 0) continue;
    SDL_Texture* texture = nullptr;
    if (impl_->bakeColors) {
      const std::uint32_t rgb = (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
      if (rgb != lastRgb || q.page != lastColouredPage) {
        lastColoured = impl_->Coloured(renderer_, q.page, page, rgb, stats_.textureUploads);
        lastRgb = rgb;
        lastColouredPage = q.page;
      }
      if (lastColoured) {
        texture = lastColoured;
        c = {255, 255, 255, c.a};
      }
    }
    if (!texture) {  // the white page, tinted by colour modulation
      Impl::GlyphTexture& gt = textures[q.page];
      if (q.page != lastPage) {
        if (!gt.texture || gt.pageId != page.id) {
          if (gt.texture) SDL_DestroyTexture(gt.texture);
          gt.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                         page.pixels->w, page.pixels->h);
          if (!gt.texture) continue;
          SDL_SetTextureBlendMode(gt.texture, SDL_BLENDMODE_BLEND);
          SDL_SetTextureScaleMode(gt.texture, SDL_ScaleModeLinear);
          gt.pageId = page.id;
          gt.version = 0;
        }
        if (gt.version != page.version) {
          SDL_UpdateTexture(gt.texture, nullptr, page.pixels->pixels, page.pixels->pitch);
          gt.version = page.version;
          ++stats_.textureUploads;
        }
        lastPage = q.page;
      }
      texture = gt.texture;
    }
    SetMod(texture, c);
    SDL_Rect src{q.srcX, q.srcY, q.width, q.height};
    SDL_FRect dst{ox + q.x * d.scale, oy + q.y * d.scale, q.width * d.scale, q.height * d.scale};
    ++stats_.draws;
    if (d.angle == 0) {
      SDL_RenderCopyF(renderer_, texture, &src, &dst);
    } else {
      SDL_FPoint centre{d.x + d.pivotX - dst.x, d.y + d.pivotY - dst.y};
      SDL_RenderCopyExF(renderer_, texture, &src, &dst, d.angle, &centre, SDL_FLIP_NONE);
    }
  }
}

bool Renderer::SaveScreenshot(const std::string& path) {
  if (!renderer_) return false;
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) return false;
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
  if (ok) {
    // Opaque output: a PNG viewer should not show the checkerboard through the clear colour.
    SDL_SetSurfaceBlendMode(shot, SDL_BLENDMODE_NONE);
    ok = IMG_SavePNG(shot, path.c_str()) == 0;
  }
  if (!ok) Log::Error("cannot write screenshot " + path + ": " + SDL_GetError());
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace engine
