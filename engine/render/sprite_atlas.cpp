/*
 * Turns image sources into regions of SDL textures and keeps them for reuse, keyed by source, size
 * and tint. Get is the way in: a hit refreshes the texture's last-use mark, while a miss obtains
 * the pixels, tints them if asked, and uploads them to a shared page through Place or to a texture
 * of their own. Pages and own textures each have a byte budget, kept by dropping the least
 * recently used. Dropped textures wait in `retired_` until ReleaseRetired destroys them, so that
 * call belongs after the draws using them have been carried out.
 */
#include "engine/render/sprite_atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/raster_cache.h"

namespace engine {
namespace {
constexpr int kFirstPageSize = 512;
constexpr int kMaxPageSize = 1024;
constexpr int kMaxPiece = 1020;  // with its padding, fits the largest page
constexpr int kPadding = 2;  // keeps linear filtering from bleeding neighbours in
constexpr std::size_t kMaxPageBytes = std::size_t{32} << 20;
// Big rasters (backgrounds, large pictures) get textures of their own; every new size
// (a window being resized) makes another, so past this budget the old ones go.
constexpr std::size_t kMaxOwnBytes = std::size_t{64} << 20;
std::size_t Bytes(int w, int h) { return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4; }
constexpr int kMaxTintsPerSource = 24;

// Changes the surface in place and expects 32-bit pixels with alpha in the top byte. Alpha is kept
// and the tint's own top byte is ignored. A channel of 200 under a tint of 128 becomes 200 * 128 /
// 255 = 100.
void MultiplyTint(SDL_Surface* s, std::uint32_t tint) {
  const Uint32 tr = (tint >> 16) & 0xFF, tg = (tint >> 8) & 0xFF, tb = tint & 0xFF;
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      const Uint32 p = row[x];
      const Uint32 r = ((p >> 16) & 0xFF) * tr / 255, g = ((p >> 8) & 0xFF) * tg / 255, b = (p & 0xFF) * tb / 255;
      row[x] = (p & 0xFF000000u) | (r << 16) | (g << 8) | b;
    }
  }
}
}  // namespace

// Maps nearby large sizes to one value, with steps that grow with the size; below 64 every whole
// pixel counts. For 1000 the power of two below is 512, so the step is 1 << (9 - 5) = 16 and the
// result is 1008.
int SnapRasterSize(float pixels) {
  int n = std::max(1, static_cast<int>(std::lround(pixels)));
  if (n < 64) return n;
  int step = 1 << (static_cast<int>(std::floor(std::log2(static_cast<float>(n)))) - 5);
  return std::max(step, (n + step / 2) / step * step);
}

// Clear only moves the textures to `retired_`, so the release has to follow it. The SDL renderer
// must still exist here, because destroying it frees its textures as well.
SpriteAtlas::~SpriteAtlas() {
  Clear();
  ReleaseRetired();
}

void SpriteAtlas::ReleaseRetired() {
  for (SDL_Texture* t : retired_) SDL_DestroyTexture(t);
  retired_.clear();
}

namespace {
bool Opaque(const SDL_Surface* s, int x, int y) {
  return (reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x] >> 24) == 0xFF;
}

Uint32 Pixel(const SDL_Surface* s, int x, int y) {
  return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}

// Grows a rect from the middle pixel while the row or column it would take in passes
// `keep`: for rounded or framed art it ends well inside the frame.
template <class Keep>
SDL_Rect GrowFromMiddle(const SDL_Surface* s, Keep&& keep) {
  // The middle pixel of a 4x4 surface is (2, 2). If it fails `keep`, the result is an empty rect.
  // Growth ends when no side can take in a full row or column, which need not give the largest
  // possible rect.
  int x0 = s->w / 2, y0 = s->h / 2, x1 = x0 + 1, y1 = y0 + 1;
  if (!keep(x0, y0)) return {0, 0, 0, 0};
  auto rowKept = [&](int y) {
    for (int x = x0; x < x1; ++x)
      if (!keep(x, y)) return false;
    return true;
  };
  auto colKept = [&](int x) {
    for (int y = y0; y < y1; ++y)
      if (!keep(x, y)) return false;
    return true;
  };
  for (bool grew = true; grew;) {
    grew = false;
    if (y0 > 0 && rowKept(y0 - 1)) --y0, grew = true;
    if (y1 < s->h && rowKept(y1)) ++y1, grew = true;
    if (x0 > 0 && colKept(x0 - 1)) --x0, grew = true;
    if (x1 < s->w && colKept(x1)) ++x1, grew = true;
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void MeasureOpacity(const SDL_Surface* s, SpriteAtlas::Entry& e) {
  // The pixel readers assume this 32-bit layout; for other formats the entry's opacity fields stay
  // as they were.
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888 || s->w <= 0 || s->h <= 0) return;
  e.opaqueInside = GrowFromMiddle(s, [&](int x, int y) { return Opaque(s, x, y); });
  // The grown rect covers the whole surface only when every pixel passed, so this proves full
  // opacity.
  e.opaque = e.opaqueInside.w == s->w && e.opaqueInside.h == s->h;
  const Uint32 middle = Pixel(s, s->w / 2, s->h / 2);
  e.uniformInside = GrowFromMiddle(s, [&](int x, int y) { return Pixel(s, x, y) == middle; });
  e.uniformColor = middle;
}

// `part` and `rect` are in texture coordinates, `in` is relative to the raster's top left. With
// `rect` at (101, 1), a part at (111, 11) is tested as (10, 10). An empty `in` contains nothing.
bool Within(const SDL_Rect& part, const SDL_Rect& rect, const SDL_Rect& in) {
  const int x = part.x - rect.x, y = part.y - rect.y;
  return in.w > 0 && x >= in.x && y >= in.y && x + part.w <= in.x + in.w && y + part.h <= in.y + in.h;
}
}  // namespace

bool SpriteAtlas::Entry::OpaqueIn(const SDL_Rect& part) const { return Within(part, rect, opaqueInside); }
bool SpriteAtlas::Entry::UniformIn(const SDL_Rect& part) const { return Within(part, rect, uniformInside); }

void SpriteAtlas::Clear() {
  ++epoch_;
  for (Page& p : pages_) retired_.push_back(p.texture);
  for (OwnTexture& t : ownTextures_) retired_.push_back(t.texture);
  pages_.clear();
  ownTextures_.clear();
  pageBytes_ = ownBytes_ = 0;
  entries_.clear();
  tintVariants_.clear();
}

void SpriteAtlas::Touch(SDL_Texture* texture) {
  ++useClock_;
  for (Page& p : pages_)
    if (p.texture == texture) {
      p.lastUse = useClock_;
      return;
    }
  for (OwnTexture& t : ownTextures_)
    if (t.texture == texture) {
      t.lastUse = useClock_;
      return;
    }
}

// Forgets the texture's entries along with it, so pointers that Get returned for them are no
// longer valid.
void SpriteAtlas::Drop(SDL_Texture* texture) {
  ++epoch_;  // its space may come to hold other pixels
  std::erase_if(entries_, [texture](const auto& item) { return item.second.texture == texture; });
  for (auto it = pages_.begin(); it != pages_.end(); ++it)
    if (it->texture == texture) {
      pageBytes_ -= Bytes(it->size, it->size);
      pages_.erase(it);
      break;
    }
  for (auto it = ownTextures_.begin(); it != ownTextures_.end(); ++it)
    if (it->texture == texture) {
      ownBytes_ -= it->bytes;
      ownTextures_.erase(it);
      break;
    }
  retired_.push_back(texture);  // a draw of this frame may still use it
}

std::size_t SpriteAtlas::textureBytes() const { return pageBytes_ + ownBytes_; }

// The count rises with each tinted raster Get makes, so one tint at two sizes counts twice. Drop
// does not lower it; only Clear resets it. Get does not check the limit itself.
bool SpriteAtlas::CanBakeTint(const ImageSource& source, std::uint32_t tint) const {
  if (tint == kNoTint) return true;
  auto it = tintVariants_.find(source.id());
  return it == tintVariants_.end() || it->second < kMaxTintsPerSource;
}

// Packs pieces left to right on shelves, trying only the newest page. A piece too wide for the
// rest of the shelf starts a new one below the tallest piece so far. Both sides must be at most
// kMaxPiece.
bool SpriteAtlas::Place(int w, int h, Entry& entry) {
  const int pw = w + kPadding, ph = h + kPadding;
  if (!pages_.empty()) {
    Page& p = pages_.back();
    if (p.shelfX + pw > p.size) {
      p.shelfY += p.shelfHeight;
      p.shelfX = 0;
      p.shelfHeight = 0;
    }
    if (p.shelfX + pw <= p.size && p.shelfY + ph <= p.size) {
      entry.texture = p.texture;
      // The offset of 1 splits the padding, leaving a pixel free on every side of the piece.
      entry.rect = {p.shelfX + 1, p.shelfY + 1, w, h};
      p.shelfX += pw;
      p.shelfHeight = std::max(p.shelfHeight, ph);
      p.lastUse = ++useClock_;
      return true;
    }
  }
  // A new page, twice the last one's size up to the largest: a screen with a little art
  // holds a megabyte of pages, not sixteen.
  int size = pages_.empty() ? kFirstPageSize : std::min(kMaxPageSize, pages_.back().size * 2);
  while (size < std::max(pw, ph) && size < kMaxPageSize) size *= 2;
  // The budget counts live pages only. With one 512 page (1 MiB) and seven 1024 pages (4 MiB
  // each), another 1024 page would make 33 MiB, so the oldest goes first.
  while (!pages_.empty() && pageBytes_ + Bytes(size, size) > kMaxPageBytes) {
    auto oldest = std::min_element(pages_.begin(), pages_.end(),
                                   [](const Page& a, const Page& b) { return a.lastUse < b.lastUse; });
    Drop(oldest->texture);
  }
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size, size);
  if (!texture) return false;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  pages_.push_back({texture, size, 0, 0, 0, 0});
  pageBytes_ += Bytes(size, size);
  // The new page is empty and large enough for any piece up to kMaxPiece, so this second call
  // succeeds at once.
  return Place(w, h, entry);
}

// The returned pointer lasts at most until its entry is dropped or cleared, and a later Get may
// cause such a drop. Null means that no pixels or no texture could be had.
const SpriteAtlas::Entry* SpriteAtlas::Get(const ImageSource& source, int width, int height, int& rasterised,
                                            std::uint32_t tint) {
  // Bitmaps are kept at their native size whatever was asked for, so different draw sizes share
  // one entry.
  if (!source.isSvg()) {
    width = source.width();
    height = source.height();
  }
  width = std::clamp(width, 1, 4096);
  height = std::clamp(height, 1, 4096);
  Key key{source.id(), width, height, tint};
  if (auto it = entries_.find(key); it != entries_.end()) {
    Touch(it->second.texture);
    return &it->second;
  }

  // Own copy when the pixels are changed (SVG rasters and tinted bitmaps).
  const bool owned = source.isSvg() || tint != kNoTint;
  SDL_Surface* pixels = owned ? RasterCache::Rasterise(source, width, height) : source.bitmap();
  if (!pixels) return nullptr;
  if (pixels->w != width || pixels->h != height) {  // never upload past the pixels we have
    if (owned) SDL_FreeSurface(pixels);
    return nullptr;
  }
  if (tint != kNoTint) {
    MultiplyTint(pixels, tint);
    ++tintVariants_[source.id()];
  }
  ++rasterised;
  Entry entry;
  bool ok = false;
  if (width > kMaxPiece || height > kMaxPiece) {
    const std::size_t bytes = Bytes(width, height);
    // The largest size after clamping, 4096 x 4096, takes exactly 64 MiB, so even that fits once
    // the others are gone.
    while (!ownTextures_.empty() && ownBytes_ + bytes > kMaxOwnBytes) {
      auto oldest = std::min_element(ownTextures_.begin(), ownTextures_.end(),
                                     [](const OwnTexture& a, const OwnTexture& b) { return a.lastUse < b.lastUse; });
      Drop(oldest->texture);
    }
    entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (entry.texture) {
      SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
      ownTextures_.push_back({entry.texture, bytes, ++useClock_});
      ownBytes_ += bytes;
      entry.rect = {0, 0, width, height};
      entry.ownTexture = true;
      ok = true;
    }
  } else {
    ok = Place(width, height, entry);
  }
  if (ok) ok = SDL_UpdateTexture(entry.texture, &entry.rect, pixels->pixels, pixels->pitch) == 0;
  // Reads the surface, so it has to come before an owned one is freed.
  if (ok) MeasureOpacity(pixels, entry);
  if (owned) SDL_FreeSurface(pixels);
  if (!ok) return nullptr;
  return &entries_.emplace(key, entry).first->second;
}

}  // namespace engine
