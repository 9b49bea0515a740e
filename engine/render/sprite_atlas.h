#pragma once
// Rasters of UI art packed into a few large textures, one per renderer. SVG sources are
// rasterised at the size they are shown (snapped to a fine grid so a scale animation
// does not make a new raster every frame); bitmaps are uploaded once at their own size.
// Pages are made as art needs them, small first; pages and big rasters each stay under
// a memory budget, the ones used longest ago going first (their art is rasterised again
// when it is shown again).
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/resources/sprite.h"

namespace engine {

// The raster edge for a shown edge of `pixels`: exact below 64, then within 1/32.
int SnapRasterSize(float pixels);

class SpriteAtlas {
 public:
  explicit SpriteAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SpriteAtlas();
  SpriteAtlas(const SpriteAtlas&) = delete;
  SpriteAtlas& operator=(const SpriteAtlas&) = delete;

  struct Entry {
    SDL_Texture* texture = nullptr;
    SDL_Rect rect{};
    bool ownTexture = false;  // a raster too big for a page, in a texture of its own
    bool opaque = false;      // every pixel fully opaque: may be copied without blending
    // A fully opaque rect around the middle (raster pixels, relative to `rect`; empty
    // when the middle is not opaque): the inner pieces of a nine-slice with rounded
    // corners are copied without blending too.
    SDL_Rect opaqueInside{};
    // A rect around the middle of one colour (0xAARRGGBB), such as a panel's inside: a
    // stretched piece within it is drawn as a filled rectangle.
    SDL_Rect uniformInside{};
    std::uint32_t uniformColor = 0;
    bool UniformIn(const SDL_Rect& part) const;
    // Whether the raster's pixels in `part` (raster coordinates) are all opaque.
    bool OpaqueIn(const SDL_Rect& part) const;
  };
  // The raster of `source` at width × height (its own size for bitmaps); null when the
  // source cannot be rasterised. `rasterised` is incremented when a new raster was made.
  // A `tint` other than white is multiplied into the pixels (software renderers blit
  // untinted pixels several times faster); the caller then draws without colour mod.
  const Entry* Get(const ImageSource& source, int width, int height, int& rasterised,
                   std::uint32_t tint = kNoTint);
  // Whether another baked tint of this source is still allowed (animated colours are not).
  bool CanBakeTint(const ImageSource& source, std::uint32_t tint) const;
  static constexpr std::uint32_t kNoTint = 0xFFFFFF;
  // Pixel bytes held in textures (pages and rasters too big for a page).
  std::size_t textureBytes() const;
  // Changes whenever rasters already handed out are dropped (their texture space may
  // then hold other pixels).
  std::uint64_t epoch() const { return epoch_; }
  // Textures of dropped rasters live on until the frame that may still draw them ends.
  void ReleaseRetired();

 private:
  struct Key {
    std::uint64_t id;
    int w, h;
    std::uint32_t tint;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return std::hash<std::uint64_t>()(k.id * 1000003u ^ (static_cast<std::uint64_t>(k.w) << 20) ^ k.h ^
                                        (static_cast<std::uint64_t>(k.tint) << 36));
    }
  };
  struct Page {
    SDL_Texture* texture = nullptr;
    int size = 0;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    std::uint64_t lastUse = 0;
  };
  struct OwnTexture {
    SDL_Texture* texture = nullptr;
    std::size_t bytes = 0;
    std::uint64_t lastUse = 0;
  };
  bool Place(int w, int h, Entry& entry);
  void Touch(SDL_Texture* texture);
  // Drops the texture and every raster in it.
  void Drop(SDL_Texture* texture);
  void Clear();

  SDL_Renderer* renderer_;
  std::vector<Page> pages_;
  std::vector<OwnTexture> ownTextures_;  // rasters too big for a page
  std::size_t pageBytes_ = 0, ownBytes_ = 0;
  std::uint64_t useClock_ = 0;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::unordered_map<std::uint64_t, int> tintVariants_;  // baked tints per source
  std::uint64_t epoch_ = 0;
  std::vector<SDL_Texture*> retired_;
};

}  // namespace engine
