/*
 * Records a frame's images and text as a flat list of draw operations and turns it into SDL calls
 * in EndFrame. After BeginFrame, DrawImage and DrawText find their textures and pass one Op per
 * piece to Impl::Emit, which adds the clip and screen bounds. EndFrame gets the changed area from
 * Damage and has Replay draw it. Ops hold bare texture pointers, so a glyph texture replaced in
 * mid-frame waits in `retired` until the replay is over, and an epoch bump forces a full redraw. A
 * null renderer has no renderer_ or impl_, so drawing methods test renderer_ first.
 */
#include "engine/render/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/png_encoder.h"
#include "engine/render/sprite_atlas.h"

namespace engine {
namespace {

// One total for all renderers in the process; the count for a single frame is in stats_.
std::atomic<std::uint64_t> g_rasterisations{0};

// The error_code overloads keep a filesystem error from throwing while the window is being set up.
bool LinuxHasDriDevices() {
  std::error_code ec;
  return std::filesystem::exists("/dev/dri", ec) && !std::filesystem::is_empty("/dev/dri", ec);
}

// An "accelerated" GL renderer on Mesa's CPU rasteriser costs several times the CPU of
// SDL's own software framebuffer.
bool RunsOnCpuRasteriser(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  // Comparing six characters also accepts names such as opengles2. Other backends have no GL
  // string to ask for.
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
    return false;
  using GetString = const unsigned char* (*)(unsigned int);
  // Looked up at run time, so nothing here links to a GL library. The call needs a current GL
  // context, which is why the renderer is created before it is judged.
  auto glGetString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!glGetString) return false;
  const unsigned char* name = glGetString(0x1F01 /* GL_RENDERER */);
  if (!name) return false;
  const char* text = reinterpret_cast<const char*>(name);
  return std::strstr(text, "llvmpipe") || std::strstr(text, "softpipe") || std::strstr(text, "swrast");
}

SDL_FRect ToSdl(const RectF& r) { return {r.x, r.y, r.w, r.h}; }

// Modulation is state kept on the texture, and one texture serves many ops of different colours,
// so Replay sets it again for each textured op.
void SetMod(SDL_Texture* texture, Rgba c) {
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
}

}  // namespace

// The SDL-side state of one renderer: texture copies, the clip stack and the two recorded frames.
// It is made with the SDL renderer and must be destroyed before it.
struct Renderer::Impl {
  explicit Impl(SDL_Renderer* r) : atlas(r) {}
  SpriteAtlas atlas;
  // The white copy of one atlas page, stored at the page's own index. Another pageId calls for a
  // new texture, another version only for an upload.
  struct GlyphTexture {
    SDL_Texture* texture = nullptr;
    std::uint64_t pageId = 0, version = 0;
  };
  std::vector<GlyphTexture> glyphTextures;
  // Software blitters are several times faster without colour modulation, so software
  // renderers bake tints into sprite rasters and keep glyph pages per colour.
  bool bakeColors = false;
  // One page in one colour, looked up by page and rgb. lastUsed is the frame number of the last
  // use and decides which copy is given up.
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

  // The frame is recorded as a list of draw operations and drawn at EndFrame. Software
  // targets keep their image, so there only the screen area where this frame's list
  // differs from the last one is drawn again (and presented).
  struct Op {
    enum class Kind : std::uint8_t { Copy, CopyRotated, Fill, Geometry };
    Kind kind = Kind::Copy;
    bool opaque = false;   // copied without blending
    bool clipped = false;
    // Not owned. The pointer is also compared between frames, so different contents behind the
    // same address would look unchanged without an epoch bump.
    SDL_Texture* texture = nullptr;
    SDL_Rect src{};
    SDL_FRect dst{};
    float angle = 0;
    SDL_FPoint centre{};
    Rgba mod;              // colour and alpha modulation, or the fill colour
    SDL_Rect clip{};
    // Offsets rather than pointers, because the frame's arrays move as they grow. Index values
    // count from firstVertex, not from the start of the array.
    int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    SDL_Rect bounds{};     // screen pixels it may touch
    bool operator==(const Op& o) const;
  };
  // The ops together with the arrays they index into; these must stay together, as an op's offsets
  // mean nothing in another frame.
  struct Frame {
    std::vector<Op> ops;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    Rgba clear;
    int width = 0, height = 0;
    std::uint64_t epoch = 0;
    void Reset() {
      // clear() keeps the capacity, so once both frames have grown, a steady scene records without
      // allocating.
      ops.clear();
      vertices.clear();
      indices.clear();
    }
  };
  // EndFrame swaps these, which makes the list just drawn the one to compare with next time.
  Frame current, previous;
  bool retained = false;     // the target keeps its pixels between frames
  bool haveImage = false;    // `previous` is what the target shows
  std::uint64_t epoch = 0;   // bumped when texture space handed out earlier changes meaning
  Rgba mod;                  // modulation for the next texture operation
  bool recording = false;    // between BeginFrame and EndFrame
  std::vector<SDL_Texture*> retired;  // replaced during the frame; freed after it is drawn
  // Call this only when no recorded op will be drawn again: EndFrame does so after Replay, the
  // destructor at the end.
  void ReleaseRetired() {
    for (SDL_Texture* t : retired) SDL_DestroyTexture(t);
    retired.clear();
    atlas.ReleaseRetired();
  }

  void Emit(Op op, const SDL_Vertex* v = nullptr, int nv = 0, const int* idx = nullptr, int ni = 0);
  SDL_Rect Damage(int width, int height) const;
  void Replay(SDL_Renderer* r, const SDL_Rect& area, bool whole) const;

  // SDL_DestroyRenderer would free the remaining textures itself and leave the pointers here
  // dangling, so this has to run first.
  ~Impl() {
    ReleaseRetired();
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

namespace {
bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool SameFRect(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
  return a.position.x == b.position.x && a.position.y == b.position.y && a.tex_coord.x == b.tex_coord.x &&
         a.tex_coord.y == b.tex_coord.y && a.color.r == b.color.r && a.color.g == b.color.g &&
         a.color.b == b.color.b && a.color.a == b.color.a;
}
bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }
// Rects that do not meet give an empty rect at a's corner, which Empty recognises.
SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out{};
  if (!SDL_IntersectRect(&a, &b, &out)) return {a.x, a.y, 0, 0};
  return out;
}
// An empty rect adds nothing, so a union can start from {0, 0, 0, 0} without pulling in the top
// left corner of the screen.
SDL_Rect Unite(const SDL_Rect& a, const SDL_Rect& b) {
  if (Empty(a)) return b;
  if (Empty(b)) return a;
  SDL_Rect out{};
  SDL_UnionRect(&a, &b, &out);
  return out;
}
bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}
// Whole pixels around a float rect, with a pixel to spare for the blitters' rounding.
SDL_Rect Around(float x0, float y0, float x1, float y1) {
  // From 10.2 to 20.5 gives left 9 and width 13, that is pixels 9 to 21.
  const int left = static_cast<int>(std::floor(x0)) - 1, top = static_cast<int>(std::floor(y0)) - 1;
  return {left, top, static_cast<int>(std::ceil(x1)) + 1 - left, static_cast<int>(std::ceil(y1)) + 1 - top};
}
}  // namespace

// bounds is left out because it follows from what is compared. So are firstVertex and firstIndex,
// which shift when an earlier op gains vertices; Damage compares the vertices and indices
// themselves.
bool Renderer::Impl::Op::operator==(const Op& o) const {
  return kind == o.kind && opaque == o.opaque && clipped == o.clipped && texture == o.texture &&
         SameRect(src, o.src) && SameFRect(dst, o.dst) && angle == o.angle && centre.x == o.centre.x &&
         centre.y == o.centre.y && mod == o.mod &&
         (!clipped || SameRect(clip, o.clip)) && vertexCount == o.vertexCount && indexCount == o.indexCount;
}

// Completes an op with the clip and the pixels it may touch, then appends it to the current frame.
// The caller fills in kind, texture, rects and colour; v and idx are used only for Geometry.
void Renderer::Impl::Emit(Op op, const SDL_Vertex* v, int nv, const int* idx, int ni) {
  op.clipped = !clips.empty();
  // PushClip has already cut each clip by the one below it, so the top of the stack is enough.
  if (op.clipped) op.clip = clips.back();
  switch (op.kind) {
    case Op::Kind::Copy:
    case Op::Kind::Fill: op.bounds = Around(op.dst.x, op.dst.y, op.dst.x + op.dst.w, op.dst.y + op.dst.h); break;
    case Op::Kind::CopyRotated: {
      // Turns the four corners about the centre and takes their extremes; bit 0 of k picks the
      // right edge, bit 1 the bottom. A 100 x 20 rect at the origin, turned 90 degrees about its
      // middle (50, 10), covers about x 40 to 60 and y -40 to 60.
      const float c = std::cos(op.angle * static_cast<float>(M_PI) / 180), s = std::sin(op.angle * static_cast<float>(M_PI) / 180);
      const float px = op.dst.x + op.centre.x, py = op.dst.y + op.centre.y;
      float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
      for (int k = 0; k < 4; ++k) {
        const float x = (k & 1 ? op.dst.x + op.dst.w : op.dst.x) - px, y = (k & 2 ? op.dst.y + op.dst.h : op.dst.y) - py;
        const float rx = px + x * c - y * s, ry = py + x * s + y * c;
        x0 = std::min(x0, rx), y0 = std::min(y0, ry), x1 = std::max(x1, rx), y1 = std::max(y1, ry);
      }
      op.bounds = Around(x0, y0, x1, y1);
      break;
    }
    case Op::Kind::Geometry: {
      // The limits start inside out, so the first vertex sets all four. With no vertices they
      // would stay that way, hence the test of nv below.
      float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
      for (int k = 0; k < nv; ++k) {
        x0 = std::min(x0, v[k].position.x), y0 = std::min(y0, v[k].position.y);
        x1 = std::max(x1, v[k].position.x), y1 = std::max(y1, v[k].position.y);
      }
      op.bounds = nv > 0 ? Around(x0, y0, x1, y1) : SDL_Rect{0, 0, 0, 0};
      op.firstVertex = static_cast<int>(current.vertices.size());
      op.vertexCount = nv;
      op.firstIndex = static_cast<int>(current.indices.size());
      op.indexCount = ni;
      // Copied, because callers pass a scratch vector or a local array that does not last until
      // EndFrame.
      current.vertices.insert(current.vertices.end(), v, v + nv);
      if (idx) current.indices.insert(current.indices.end(), idx, idx + ni);
      break;
    }
  }
  // Keeps the damage from spreading over pixels the clip protects. It also means that bounds which
  // meet an area imply a clip that meets it, which Replay depends on.
  if (op.clipped) op.bounds = Intersect(op.bounds, op.clip);
  // An op that is clipped away never enters the list, so changes to it cause no redraw.
  if (Empty(op.bounds)) return;
  current.ops.push_back(op);
}

// The area where the current list draws differently from the previous one: the ops
// that differ (found past the common start and end of both lists) in both frames.
SDL_Rect Renderer::Impl::Damage(int width, int height) const {
  const std::vector<Op>& a = previous.ops;
  const std::vector<Op>& b = current.ops;
  // x comes from the previous frame and y from the current one, so each is looked up in its own
  // arrays. The counts are already known to be equal when the loops run.
  auto same = [&](const Op& x, const Op& y) {
    if (!(x == y)) return false;
    for (int k = 0; k < x.vertexCount; ++k)
      if (!SameVertex(previous.vertices[static_cast<std::size_t>(x.firstVertex + k)],
                      current.vertices[static_cast<std::size_t>(y.firstVertex + k)]))
        return false;
    for (int k = 0; k < x.indexCount; ++k)
      if (previous.indices[static_cast<std::size_t>(x.firstIndex + k)] !=
          current.indices[static_cast<std::size_t>(y.firstIndex + k)])
        return false;
    return true;
  };
  // With lists A B C D and A X C D, start stops at 1 and both ends at 2, leaving B and X. An op
  // inserted near the front therefore does not make everything after it count as changed.
  std::size_t start = 0;
  while (start < a.size() && start < b.size() && same(a[start], b[start])) ++start;
  std::size_t endA = a.size(), endB = b.size();
  while (endA > start && endB > start && same(a[endA - 1], b[endB - 1])) --endA, --endB;
  SDL_Rect damage{0, 0, 0, 0};
  // The old bounds are needed as well as the new: where something moved away or vanished, the
  // background must be drawn again.
  for (std::size_t i = start; i < endA; ++i) damage = Unite(damage, a[i].bounds);
  for (std::size_t i = start; i < endB; ++i) damage = Unite(damage, b[i].bounds);
  // Nothing differs, so EndFrame draws nothing and the target keeps its image.
  if (Empty(damage)) return damage;
  // Only copies at their own size are unchanged by a clip; stretched, rotated and
  // triangle draws that reach into the area are redrawn whole, as a full frame draws them.
  for (bool grew = true; grew;) {
    // A larger area can reach further ops, so the list is walked again until a pass adds nothing.
    // An op that enlarged the area lies inside it from then on and cannot do so twice, so this
    // ends.
    grew = false;
    for (const Op& op : b) {
      const bool exact = op.kind == Op::Kind::Fill ||
                         (op.kind == Op::Kind::Copy && static_cast<int>(op.dst.w) == op.src.w &&
                          static_cast<int>(op.dst.h) == op.src.h);
      // Ops that miss the area are not drawn, and ops inside it are not cut by its edge, so
      // neither needs more room.
      if (exact || Empty(Intersect(op.bounds, damage)) || Contains(damage, op.bounds)) continue;
      damage = Unite(damage, op.bounds);
      grew = true;
    }
  }
  // Bounds may stick out of the screen; only the visible part is redrawn and counted.
  return Intersect(damage, {0, 0, width, height});
}

// Draws the current list in its recorded order, either over a cleared target or only where it
// meets `area`. The list is not changed, and `area` is in the same units as the ops.
void Renderer::Impl::Replay(SDL_Renderer* r, const SDL_Rect& area, bool whole) const {
  const Rgba c = current.clear;
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
  if (whole) {
    SDL_RenderSetClipRect(r, nullptr);
    SDL_RenderClear(r);
  } else {
    // SDL_RenderClear ignores the clip and would wipe the pixels that are to be kept, so the
    // background is a filled rect here. Blending is off so that the fill replaces the old pixels,
    // whatever the clear colour's alpha.
    SDL_RenderSetClipRect(r, &area);
    SDL_RenderFillRect(r, &area);
  }
  // Mirrors the clip SDL has at the moment, so that runs of ops with the same clip do not set it
  // again.
  SDL_Rect active = area;
  bool activeClipped = !whole;
  for (const Op& op : current.ops) {
    // Changed or not, each op that reaches the area is drawn, because the background fill has just
    // erased it there.
    if (!whole && Empty(Intersect(op.bounds, area))) continue;
    SDL_Rect clip{};
    bool clipped = true;
    if (whole) {
      clipped = op.clipped;
      clip = op.clip;
    } else {
      // Cannot come out empty: the op's bounds lie inside its clip and have just been found to
      // meet the area.
      clip = op.clipped ? Intersect(op.clip, area) : area;
    }
    if (clipped != activeClipped || (clipped && !SameRect(clip, active))) {
      SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
      active = clip;
      activeClipped = clipped;
    }
    switch (op.kind) {
      case Op::Kind::Copy:
      case Op::Kind::CopyRotated:
        SetMod(op.texture, op.mod);
        SDL_SetTextureBlendMode(op.texture, op.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        if (op.kind == Op::Kind::Copy)
          SDL_RenderCopyF(r, op.texture, &op.src, &op.dst);
        else
          SDL_RenderCopyExF(r, op.texture, &op.src, &op.dst, op.angle, &op.centre, SDL_FLIP_NONE);
        break;
      case Op::Kind::Fill:
        // An opaque fill overwrites the pixels, which gives the same result as blending without
        // reading them.
        SDL_SetRenderDrawBlendMode(r, op.mod.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, op.mod.r, op.mod.g, op.mod.b, op.mod.a);
        SDL_RenderFillRectF(r, &op.dst);
        break;
      case Op::Kind::Geometry:
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        if (op.texture) {
          SetMod(op.texture, op.mod);
          SDL_SetTextureBlendMode(op.texture, SDL_BLENDMODE_BLEND);
        }
        // The vertex pointer starts at the op's first vertex, which is why recorded indices count
        // from zero for each op.
        SDL_RenderGeometry(r, op.texture, current.vertices.data() + op.firstVertex, op.vertexCount,
                           op.indexCount > 0 ? current.indices.data() + op.firstIndex : nullptr, op.indexCount);
        break;
    }
  }
  // The clip is renderer state and would otherwise carry over to whatever uses the renderer next.
  SDL_RenderSetClipRect(r, nullptr);
}

// Finds or makes the copy, then brings it up to date in three separate steps: the slot for this
// page and colour, the texture for this page id, the pixels for this version. Each step resets
// what the following ones test.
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
      // The oldest copy was used in this frame, so all of them were. Recorded ops still point at
      // them, and overwriting one would change glyphs already in the list; the caller uses the
      // white page instead.
      if (slot->lastUsed == frame) return nullptr;
    }
    slot->page = pageIndex;
    slot->rgb = rgb;
    // Forces the upload below even if the texture itself can stay, as when the same page is wanted
    // in another colour.
    slot->version = 0;
    ++epoch;  // the texture now holds another page or colour
  }
  if (!slot->texture || slot->pageId != page.id) {
    // Ops recorded earlier in this frame may still use the old texture, so it is not destroyed
    // yet.
    if (slot->texture) retired.push_back(slot->texture);
    ++epoch;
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
      // Keeps the coverage in alpha and replaces the white: 0x80FFFFFF with rgb 0xFF0000 becomes
      // 0x80FF0000.
      for (int x = 0; x < w; ++x) dst[x] = (src[x] & 0xFF000000u) | rgb;
    }
    SDL_UpdateTexture(slot->texture, nullptr, scratch.data(), w * 4);
    slot->version = page.version;
    ++uploads;
  }
  // Marks the copy as taken for this frame, which protects it from reuse until the next
  // BeginFrame.
  slot->lastUsed = frame;
  return slot->texture;
}

// The match is exact, including case; an unset variable or another word means Auto.
RendererPreference RendererPreferenceFromEnvironment() {
  const char* env = std::getenv("WORDTRAIL_RENDERER");
  if (!env) return RendererPreference::Auto;
  if (std::strcmp(env, "accelerated") == 0) return RendererPreference::Accelerated;
  if (std::strcmp(env, "software") == 0) return RendererPreference::Software;
  return RendererPreference::Auto;
}

RendererPreference AutoRendererPreference(std::string_view sdlPlatform, bool hasDriDevices) {
  // Phones always have a GPU but do not show /dev/dri to apps; a Linux desktop without
  // DRI devices would only get GL on the CPU.
  if (sdlPlatform == "Linux") return hasDriDevices ? RendererPreference::Accelerated : RendererPreference::Software;
  return RendererPreference::Accelerated;
}

// Tries the accelerated backend if it is preferred and falls back to software when that fails or
// turns out to run on the CPU, even if acceleration was asked for explicitly. Null only when
// software fails too. The window stays the caller's.
std::unique_ptr<Renderer> Renderer::ForWindow(SDL_Window* window, RendererPreference preference) {
  if (preference == RendererPreference::Auto) {
    const std::string_view platform = SDL_GetPlatform();
    preference = AutoRendererPreference(platform, platform == "Linux" && LinuxHasDriDevices());
  }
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
    // Asks SDL for a plain window framebuffer instead of one shown through a GPU texture. The hint
    // is read when the framebuffer is set up, so it must come before the renderer.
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
  // Set from the renderer that was really created, not from the preference, because of the
  // fallback above.
  r->impl_->bakeColors = (info.flags & SDL_RENDERER_SOFTWARE) != 0 || r->backendName_ == "software";
  // A software window draws into the window's own surface, which keeps its pixels; GPU
  // back buffers do not.
  r->impl_->retained = r->impl_->bakeColors;
  r->UpdateSize();
  return r;
}

// Draws into a surface the Renderer owns, without a window. SDL's software renderer only borrows
// the surface, so the destructor frees it after the renderer.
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
  r->impl_->retained = true;
  return r;
}

// Has a size but nothing to draw with. renderer_ and impl_ stay null, so code must not touch impl_
// before it has checked one of them.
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

// Only a window can change size; the other kinds keep the one they were created with.
void Renderer::UpdateSize() {
  if (renderer_ && kind_ == Kind::Window) SDL_GetRendererOutputSize(renderer_, &width_, &height_);
}

// Empties the recording and the clip stack, so a clip left pushed in the last frame does not reach
// this one. The previous list stays for the comparison in EndFrame.
void Renderer::BeginFrame(Rgba clear) {
  stats_ = {};
  if (!renderer_) return;
  // Coloured compares this number with lastUsed, so raising it frees all coloured copies for
  // reuse.
  ++impl_->frame;
  impl_->clips.clear();
  impl_->clipEmpty = false;
  impl_->current.Reset();
  impl_->current.clear = clear;
  GlyphAtlas::BeginFrame();
  impl_->recording = true;
}

// Decides between a full redraw and the damaged area, replays the list and shows the result. Until
// then nothing of the frame has reached the target.
void Renderer::EndFrame() {
  if (!renderer_) return;
  Impl& m = *impl_;
  // A second call without a new BeginFrame must not replay: after the swap, `current` holds an
  // older list.
  if (!m.recording) {  // already drawn
    SDL_RenderFlush(renderer_);
    return;
  }
  m.recording = false;
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  Impl::Frame& now = m.current;
  // The ops are in units before SDL's scale is applied: 1080 pixels at scale 2 are 540 units. A
  // scale of zero counts as 1 to avoid the division.
  now.width = static_cast<int>(std::lround(width_ / (sx > 0 ? sx : 1)));
  now.height = static_cast<int>(std::lround(height_ / (sy > 0 ? sy : 1)));
  // The two counters sit in the upper and lower 32 bits, so a rise in one is not hidden by the
  // other.
  now.epoch = m.epoch + m.atlas.epoch() * 0x100000000ull;
  const Impl::Frame& before = m.previous;
  // A comparison of lists says something only if the target still shows the previous list at the
  // same size and background, and if equal texture pointers still mean equal pictures.
  const bool whole = !m.retained || !m.haveImage || now.width != before.width || now.height != before.height ||
                     now.epoch != before.epoch || now.clear != before.clear;
  const SDL_Rect area = whole ? SDL_Rect{0, 0, now.width, now.height} : m.Damage(now.width, now.height);
  if (!Empty(area)) m.Replay(renderer_, area, whole);
  stats_.redrawnPixels = Empty(area) ? 0 : area.w * area.h;
  // From here `previous` describes what the target shows, which is what haveImage states.
  std::swap(m.current, m.previous);
  m.haveImage = true;
  // After the replay, as its ops used these textures. The swapped list still holds the old
  // pointers, but they are only compared, and the epoch has changed by then.
  m.ReleaseRetired();
  if (kind_ == Kind::Window) {
    SDL_RenderPresent(renderer_);
  } else {
    SDL_RenderFlush(renderer_);
  }
}

// For when the target's pixels were lost or changed by something else; without this an unchanged
// scene would draw nothing. It has no effect on a null renderer.
void Renderer::RedrawAllNextFrame() {
  if (impl_) impl_->haveImage = false;
}

// Rounds outwards to whole pixels, then cuts by the clip already in force, so a nested clip can
// only shrink. From x 10.4 with width 5.2 the clip runs from 10 to 16. Each push needs its own
// PopClip.
void Renderer::PushClip(const RectF& rect) {
  if (!renderer_) return;
  SDL_Rect r{static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)), 0, 0};
  r.w = static_cast<int>(std::ceil(rect.x + rect.w)) - r.x;
  r.h = static_cast<int>(std::ceil(rect.y + rect.h)) - r.y;
  if (!impl_->clips.empty()) {
    SDL_Rect out{};
    // Pushed even when empty, so that the matching PopClip removes this entry and not its parent.
    if (!SDL_IntersectRect(&r, &impl_->clips.back(), &out)) out = {r.x, r.y, 0, 0};
    r = out;
  }
  impl_->clips.push_back(r);
  // Lets the draw methods leave before they rasterise or upload anything that could not be seen.
  impl_->clipEmpty = r.w <= 0 || r.h <= 0;
}

// The flag is worked out again from the parent, which may itself be empty. An extra pop does
// nothing.
void Renderer::PopClip() {
  if (!renderer_ || impl_->clips.empty()) return;
  impl_->clips.pop_back();
  impl_->clipEmpty = !impl_->clips.empty() && (impl_->clips.back().w <= 0 || impl_->clips.back().h <= 0);
}

namespace {

// One textured copy: a rect in texture pixels and the place on screen it is stretched to.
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
    // Screen units per source pixel. For 100 pixels shown from -50 over 200 units with a limit of
    // 100, the scale is 2 and source pixels 25 to 75 remain, drawn from 0 over 100.
    const float scale = dLen / static_cast<float>(sLen);
    const float lo = std::max(0.f, d0), hi = std::min(limit, d0 + dLen);
    if (hi <= lo) return false;
    // Rounded outwards, so partly visible source pixels are kept. The result can reach past the
    // edge by less than one source pixel, and the clamps leave at least one pixel.
    const int first = std::clamp(static_cast<int>(std::floor((lo - d0) / scale)), 0, sLen - 1);
    const int last = std::clamp(static_cast<int>(std::ceil((hi - d0) / scale)), first + 1, sLen);
    // The screen start moves by the same whole source pixels as the source start, so the picture
    // neither shifts nor changes scale.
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
      // The position within the rect as a fraction, mapped to `src` and then to the whole texture,
      // because SDL expects texture coordinates from 0 to 1.
      float u = (x - r.x) / r.w, w = (y - r.y) / r.h;
      v.tex_coord = {(src->x + u * src->w) / texW, (src->y + w * src->h) / texH};
    }
    return v;
  };
  // Walk the rect's border from the top centre; points on the border by angle.
  auto border = [&](float angle) {
    // Screen y grows downwards, so angle 0 points up and positive angles run clockwise.
    float dx = std::sin(angle), dy = -std::cos(angle);
    // How far to go along the direction before meeting a vertical or horizontal side; the nearer
    // one wins. At 45 degrees in a 100 x 100 rect both are about 70.7, which is the corner. A
    // direction parallel to a side would divide by zero and gets a huge distance instead.
    float sx = std::abs(dx) > 1e-6f ? (r.w / 2) / std::abs(dx) : 1e9f;
    float sy = std::abs(dy) > 1e-6f ? (r.h / 2) / std::abs(dy) : 1e9f;
    float s = std::min(sx, sy);
    return std::pair<float, float>{cx + dx * s, cy + dy * s};
  };
  const float total = std::clamp(amount, 0.f, 1.f) * 2 * static_cast<float>(M_PI);
  // Steps of at most 1/32 of a turn: an amount of 0.25 gives 8 triangles, 24 vertices. At least
  // one triangle is made, even for a tiny amount.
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
    // Only the position is turned. The texture coordinates below use the unturned x and y, so the
    // picture turns with the shape.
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
  // More segments for larger ellipses, within limits: 150 units across gives 50, anything under 72
  // gives 24.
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

// Picks a raster for the sprite, splits the draw into at most nine pieces and emits them. A sprite
// that is neither valid nor missing leaves `texture` null and is drawn as a plain coloured rect.
// Ellipses and partial radial fills leave early as triangles.
void Renderer::DrawImage(const Sprite& sprite, const ImageDraw& d) {
  if (!renderer_ || impl_->clipEmpty || sprite.missing() || d.color.a == 0) return;
  if (d.rect.w <= 0 || d.rect.h <= 0) return;
  const bool filled = d.mode == DrawMode::Filled;
  if (filled && d.fillAmount <= 0) return;

  if (filled && d.fillMethod != FillMethod::Radial360 && d.fillAmount < 1 && sprite.valid() &&
      !sprite.border.IsZero()) {
    // Bordered art fills as a shorter nine-slice, so a bar keeps its rounded ends.
    ImageDraw part = d;
    // The mode is no longer Filled, so the call below goes past this block and recurses only once.
    part.mode = DrawMode::Sliced;
    const float a = std::clamp(d.fillAmount, 0.f, 1.f);
    if (d.fillMethod == FillMethod::Horizontal) {
      part.rect.w = d.rect.w * a;
      if (d.fillOrigin == 1) part.rect.x += d.rect.w - part.rect.w;
    } else {
      part.rect.h = d.rect.h * a;
      if (d.fillOrigin != 1) part.rect.y += d.rect.h - part.rect.h;
    }
    // Expresses the same screen point as a fraction of the shorter rect. With x 100, width 200,
    // pivot 0.5 and half filled from the left, the pivot stays at 200, which is 1.0 of the new
    // width 100. The lower limit avoids dividing by zero.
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
  const SpriteAtlas::Entry* raster = nullptr;
  if (sprite.valid()) {
    const ImageSource& source = *sprite.source();
    int w = 0, h = 0;
    const float k = d.rasterScale > 0 ? d.rasterScale : 1.f;
    // A nine-slice raster follows the sprite's own size rather than the rect, so a panel that is
    // being resized keeps using one raster.
    if (d.mode == DrawMode::Sliced && !sprite.border.IsZero()) {
      w = SnapRasterSize(sprite.width() * d.sliceScale / k);
      h = SnapRasterSize(sprite.height() * d.sliceScale / k);
    } else {
      w = SnapRasterSize(d.rect.w / k);
      h = SnapRasterSize(d.rect.h / k);
    }
    int made = 0;
    const std::uint32_t rgb = (std::uint32_t{d.color.r} << 16) | (std::uint32_t{d.color.g} << 8) | d.color.b;
    // Baking depends on the source as well; where it is refused, the tint is applied by modulation
    // as on a GPU.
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
    raster = entry;
    // With the tint already in the raster, only alpha is left to modulate; passing the colour
    // again would tint twice.
    impl_->mod = baked ? Rgba{255, 255, 255, d.color.a} : d.color;
  }
  const Rgba vertexColor = baked ? Rgba{255, 255, 255, d.color.a} : d.color;

  Piece pieces[9];
  int count = 0;
  RectF r = d.rect;
  if (d.angle == 0 && d.rasterScale == 1 && d.mode == DrawMode::Simple && sprite.valid() && sprite.source()->isSvg()) {
    // Show the raster pixel for pixel: the snapped size differs from the rect by < 2 %.
    r.x = std::round(r.x + (r.w - rasterW) / 2);
    // The raster is centred on the rect and placed on whole pixels: a 101 pixel raster for x 10
    // and width 100 starts at round(9.5), which is 10.
    r.y = std::round(r.y + (r.h - rasterH) / 2);
    r.w = static_cast<float>(rasterW);
    r.h = static_cast<float>(rasterH);
  }

  // A round clip or a radial fill: `makeFan(textureW, textureH)` fills the vertices of
  // one triangle draw.
  auto drawFan = [&](auto makeFan) {
    int tw = 0, th = 0;
    // Texture coordinates are fractions of the whole texture, which is larger than the sprite's
    // part when several share it.
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    makeFan(tw, th);
    Impl::Op op;
    op.kind = Impl::Op::Kind::Geometry;
    op.texture = texture;
    op.mod = impl_->mod;
    // No indices are passed: the fans come as a plain list, three vertices to a triangle.
    impl_->Emit(op, impl_->vertices.data(), static_cast<int>(impl_->vertices.size()));
    ++stats_.draws;
  };
  if (d.clipToEllipse && d.mode == DrawMode::Simple) {
    drawFan([&](int tw, int th) {
      EllipseFan(r, d.angle, d.rect.x + d.rect.w * d.pivotX, d.rect.y + d.rect.h * d.pivotY, texture,
                 texture ? &whole : nullptr, tw, th, vertexColor, impl_->vertices);
    });
    return;
  }

  if (filled && d.fillMethod == FillMethod::Radial360 && d.fillAmount < 1) {
    drawFan([&](int tw, int th) {
      RadialFan(r, d.fillAmount, d.fillClockwise, texture, texture ? &whole : nullptr, tw, th, vertexColor,
                impl_->vertices);
    });
    return;
  }

  // Bordered sprites were handled above, so this cuts borderless art and plain rects. Source and
  // screen rect are shortened at the same end, which uncovers the picture instead of squeezing it.
  if (filled && d.fillMethod != FillMethod::Radial360 && d.fillAmount < 1) {
    const float a = std::clamp(d.fillAmount, 0.f, 1.f);
    SDL_Rect src = whole;
    if (d.fillMethod == FillMethod::Horizontal) {
      const float w = r.w * a;
      // At least one source pixel, since a very small amount would round to an empty source rect.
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
    // Two borders of 30 in a rect 40 wide are scaled by 2/3 to 20 each, so they meet instead of
    // overlapping.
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
    // Cut positions in texture pixels; they start at whole.x because the raster need not lie at
    // the texture's corner.
    int sx[4] = {whole.x, whole.x + static_cast<int>(std::lround(sl)),
                       whole.x + whole.w - static_cast<int>(std::lround(sr)), whole.x + whole.w};
    int sy[4] = {whole.y, whole.y + static_cast<int>(std::lround(st)),
                       whole.y + whole.h - static_cast<int>(std::lround(sb)), whole.y + whole.h};
    // Borders that meet leave no middle to stretch: use the one pixel where they meet.
    int* mids[2][2] = {{&sx[1], &sx[2]}, {&sy[1], &sy[2]}};
    for (auto& m : mids) {
      if (*m[1] <= *m[0]) {
        // For a raster at 0 that is 20 wide with borders of 10, both cuts fall on 10 and become 10
        // and 11. The middle gets one column and the right piece starts one pixel later.
        const int at = std::clamp((*m[0] + *m[1]) / 2, 0, 1 << 20);
        *m[0] = at;
        *m[1] = at + 1;
      }
    }
    // Whole-pixel seams: pieces that overlap or leave a gap show as lines when translucent.
    auto snap = [&](float v) { return d.angle == 0 ? std::round(v) : v; };
    // Each inner edge is one number used by the pieces on both sides, so the end of one is exactly
    // the start of the next.
    const float dx[4] = {snap(r.x), std::round(r.x + dl), std::round(r.x + r.w - dr), snap(r.x + r.w)};
    const float dy[4] = {snap(r.y), std::round(r.y + dt), std::round(r.y + r.h - db), snap(r.y + r.h)};
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        SDL_Rect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
        SDL_FRect dst{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
        // A piece without a border on its side, or a middle squeezed to nothing, has no area and
        // is left out.
        if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) continue;
        pieces[count++] = {src, dst};
      }
    }
  } else {
    pieces[count++] = {whole, ToSdl(r)};
  }

  // Taken from d.rect and not from r, which may have been centred or shortened since; the pivot
  // has to stay where the caller put it.
  const float pivotX = d.rect.x + d.rect.w * d.pivotX, pivotY = d.rect.y + d.rect.h * d.pivotY;
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  // The target size in the units of the draw rects, before SDL's scale is applied.
  const float targetW = static_cast<float>(width()) / scaleX, targetH = static_cast<float>(height()) / scaleY;
  for (int k = 0; k < count; ++k) {
    Piece& p = pieces[k];
    // The cut works along the screen axes, so rotated pieces go through whole.
    if (texture && d.angle == 0 && !ClipToTarget(p, targetW, targetH)) continue;
    ++stats_.draws;
    if (!texture) {
      if (d.angle == 0) {
        Impl::Op op;
        op.kind = Impl::Op::Kind::Fill;
        op.dst = p.dst;
        op.mod = d.color;
        impl_->Emit(op);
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
        // Both triangles share the diagonal from corner 0 to corner 2, so four vertices do.
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        Impl::Op op;
        op.kind = Impl::Op::Kind::Geometry;
        impl_->Emit(op, v, 4, indices, 6);
      }
      continue;
    }
    Impl::Op op;
    op.texture = texture;
    op.src = p.src;
    op.dst = p.dst;
    op.mod = impl_->mod;
    // Truncates to int as Damage does, so both agree on which copies are shown at their own size.
    const bool stretched = static_cast<int>(p.dst.w) != p.src.w || static_cast<int>(p.dst.h) != p.src.h;
    if (d.angle == 0 && stretched && raster && raster->UniformIn(p.src)) {
      // One colour stretched: a filled rectangle, far cheaper than a stretched blend.
      const std::uint32_t c = raster->uniformColor;
      // Multiplies two channels where 255 stands for 1: v times 255 stays v, and 128 times 128
      // gives 64.
      auto times = [](std::uint32_t v, std::uint8_t m) { return static_cast<std::uint8_t>(v * m / 255); };
      op.kind = Impl::Op::Kind::Fill;
      op.texture = nullptr;
      op.src = {};
      // The raster's colour is split from ARGB and multiplied by the modulation. For a baked
      // raster the modulation is white, so the tint counts once.
      op.mod = {times((c >> 16) & 0xFF, op.mod.r), times((c >> 8) & 0xFF, op.mod.g), times(c & 0xFF, op.mod.b),
                times(c >> 24, op.mod.a)};
      if (op.mod.a > 0) impl_->Emit(op);
      continue;
    }
    if (d.angle == 0) {
      op.kind = Impl::Op::Kind::Copy;
      // No blending: a straight copy (or stretch) of the rows.
      op.opaque = raster && d.color.a == 255 && (raster->opaque || raster->OpaqueIn(p.src));
    } else {
      op.kind = Impl::Op::Kind::CopyRotated;
      op.angle = d.angle;
      // SDL wants the centre relative to the piece's own corner. A pivot at (200, 50) is (50, 10)
      // for a piece at (150, 40), so all pieces turn about the same screen point and stay joined.
      op.centre = {pivotX - p.dst.x, pivotY - p.dst.y};
    }
    impl_->Emit(op);
  }
}

// Emits one copy per glyph quad, taking its texture from a coloured page copy on software targets
// and from the white page elsewhere, or when no coloured copy can be had. Pages are uploaded here
// when their version has moved on.
void Renderer::DrawText(const TextLayout& layout, const TextDraw& d) {
  if (!renderer_ || impl_->clipEmpty || layout.quads.empty()) return;
  const std::vector<AtlasPage>& pages = GlyphAtlas::Pages();
  auto& textures = impl_->glyphTextures;
  if (textures.size() < pages.size()) textures.resize(pages.size());
  // Upright text at its own size is moved to a whole pixel, which keeps the glyph bitmaps sharp.
  // Scaled or turned text keeps its fraction so that it moves smoothly.
  const bool exact = d.scale == 1 && d.angle == 0;
  const float ox = exact ? std::round(d.x) : d.x, oy = exact ? std::round(d.y) : d.y;
  int lastPage = -1;
  // No 24-bit colour equals this, so the first glyph goes through the lookup.
  std::uint32_t lastRgb = 0xFFFFFFFFu;
  int lastColouredPage = -1;
  SDL_Texture* lastColoured = nullptr;
  for (const GlyphQuad& q : layout.quads) {
    if (q.page < 0 || q.page >= static_cast<int>(pages.size())) continue;
    const AtlasPage& page = pages[q.page];
    // Marked before the alpha test, so a page used by text that is faded out does not age as if it
    // were unused.
    GlyphAtlas::MarkDrawn(q.page);
    Rgba c = q.outline ? d.outlineColor : q.hasColor ? q.color : d.color;
    // A glyph's own colour still fades with the text: alpha 200 under a text alpha of 128 becomes
    // 100.
    if (q.hasColor || q.outline) c.a = static_cast<std::uint8_t>(c.a * d.color.a / 255);
    if (c.a == 0) continue;
    SDL_Texture* texture = nullptr;
    if (impl_->bakeColors) {
      const std::uint32_t rgb = (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
      // Neighbouring glyphs mostly share page and colour, so the copies are searched only when one
      // of them changes. A null result is remembered too.
      if (rgb != lastRgb || q.page != lastColouredPage) {
        lastColoured = impl_->Coloured(renderer_, q.page, page, rgb, stats_.textureUploads);
        lastRgb = rgb;
        lastColouredPage = q.page;
      }
      if (lastColoured) {
        texture = lastColoured;
        // The copy already has the colour in its pixels; only alpha is left to apply.
        c = {255, 255, 255, c.a};
      }
    }
    if (!texture) {  // the white page, tinted by colour modulation
      Impl::GlyphTexture& gt = textures[q.page];
      // The checks run when the page changes, not for each glyph.
      if (q.page != lastPage) {
        if (!gt.texture || gt.pageId != page.id) {
          // Earlier ops of this frame may point at the old texture, so it is freed only after the
          // replay.
          if (gt.texture) impl_->retired.push_back(gt.texture);
          ++impl_->epoch;
          gt.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                         page.pixels->w, page.pixels->h);
          // lastPage is not updated on this path, so the next glyph of the page tries again.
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
    Impl::Op op;
    op.texture = texture;
    op.mod = c;
    op.src = {q.srcX, q.srcY, q.width, q.height};
    op.dst = {ox + q.x * d.scale, oy + q.y * d.scale, q.width * d.scale, q.height * d.scale};
    ++stats_.draws;
    if (d.angle == 0) {
      op.kind = Impl::Op::Kind::Copy;
    } else {
      op.kind = Impl::Op::Kind::CopyRotated;
      op.angle = d.angle;
      // The pivot is given relative to the text's origin and is converted for each glyph, so the
      // line turns as one piece.
      op.centre = {d.x + d.pivotX - op.dst.x, d.y + d.pivotY - op.dst.y};
    }
    impl_->Emit(op);
  }
}

// Reads back what the target shows. Draws recorded since BeginFrame are not in it until EndFrame
// has run.
bool Renderer::SaveScreenshot(const std::string& path) {
  if (!renderer_) return false;
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) return false;
  std::string error;
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
  // Taken at once, before another SDL call can replace the message.
  if (!ok) error = SDL_GetError();
  if (ok) {
    // Opaque output: a PNG viewer should not show the checkerboard through the clear colour.
    SDL_SetSurfaceBlendMode(shot, SDL_BLENDMODE_NONE);
    ok = SavePngFile(shot, path, &error);
  }
  if (!ok) Log::Error("cannot write screenshot " + path + ": " + error);
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace engine
