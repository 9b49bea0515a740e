#pragma once
// Glyphs rasterised once per face, pixel size and outline width into shared atlas pages
// (CPU surfaces the renderer uploads as textures when they change). Chinese text has
// thousands of glyphs; rendering whole strings every frame is what this avoids.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/resources/fonts.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

struct AtlasPage {
  SDL_Surface* pixels = nullptr;  // ARGB8888, white glyphs with coverage in alpha
  std::uint64_t version = 0;      // bumped on every change, so textures know to re-upload
  int shelfX = 0, shelfY = 0, shelfHeight = 0;
  std::uint64_t id = 0;
  std::uint64_t lastDrawn = 0;    // the atlas frame it was last drawn in
};

struct Glyph {
  int advance = 0;
  int offsetX = 0;  // where the bitmap starts relative to the pen
  int width = 0, height = 0;  // bitmap size (0 for blanks)
  int page = -1, x = 0, y = 0;
};

class GlyphFace {
 public:
  GlyphFace(TTF_Font* font, int outline, bool syntheticBold);
  ~GlyphFace();
  GlyphFace(const GlyphFace&) = delete;
  GlyphFace& operator=(const GlyphFace&) = delete;

  bool Has(char32_t cp);
  const Glyph& Get(char32_t cp);
  int ascent() const { return ascent_; }
  int descent() const { return descent_; }  // positive, below the baseline
  int lineSkip() const { return lineSkip_; }
  int outline() const { return outline_; }
  // Forgets the glyphs on `page` (it is being given to other glyphs).
  void ForgetPage(int page);

 private:
  Glyph Rasterise(char32_t cp);
  TTF_Font* font_;
  int outline_;
  int ascent_ = 0, descent_ = 0, lineSkip_ = 0;
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::unordered_map<char32_t, bool> provided_;
};

namespace GlyphAtlas {
// The face for one entry of a family at a pixel size; null when the font cannot be opened
// (logged once). Faces live until Shutdown.
GlyphFace* Face(const FontFace& face, int pixelSize, int outline = 0);
const std::vector<AtlasPage>& Pages();
// Glyph bitmaps rasterised since start; a steady frame adds none.
std::uint64_t RasterisedCount();
// The pages stay under a budget: past it, the page drawn longest ago is emptied and
// reused. Layouts made before that are stale and are made again (see Generation).
void BeginFrame();           // the renderer starts drawing a frame
void MarkDrawn(int page);    // a glyph of `page` is drawn in this frame
std::uint64_t Generation();  // changes whenever a page is reused
std::size_t PageBytes();
void Shutdown();
}  // namespace GlyphAtlas

}  // namespace engine
