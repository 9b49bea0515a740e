/*
 * Draws glyphs on first request into shared 512-pixel pages and remembers where each one lies.
 * GlyphAtlas::Face() opens and caches a font, Get() answers from that face's cache, and on a miss
 * Rasterise() renders the character and asks Allocate() for room. Pages fill in horizontal
 * shelves, and once the page limit is reached an idle page is emptied and used again. To tell idle
 * pages apart, the atlas relies on BeginFrame() advancing the frame and MarkDrawn() stamping the
 * pages in use.
 */
#include "engine/render/glyph_atlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/core/log.h"
#include "engine/render/font_file.h"

namespace engine {
namespace {

constexpr int kPageSize = 512;  // small pages keep per-colour copies (software renderer) cheap
// A blank pixel to the right of and below each glyph keeps neighbours from touching.
constexpr int kPadding = 1;
constexpr std::size_t kMaxPages = 16;  // 16 MiB of glyphs: a few thousand at text sizes

struct AtlasState {
  std::vector<AtlasPage> pages;
  // The key is path, face index, pixel size, synthetic bold and outline, so each combination has
  // its own font and glyph cache.
  std::map<std::tuple<std::string, int, int, bool, int>, std::unique_ptr<GlyphFace>> faces;
  // Paths that failed to open; they are not tried again until Shutdown() clears the list.
  std::map<std::string, bool> failed;
  std::uint64_t rasterised = 0;
  std::uint64_t nextPageId = 1;
  std::uint64_t frame = 1;
  // Rises each time a page is reused, which is when glyph positions obtained earlier stop being
  // valid.
  std::uint64_t generation = 0;
  int current = -1;  // the page new glyphs go to
};


// Never destroyed: the pages live as long as the process, and glyphs may still be
// looked up while other statics are torn down.
AtlasState& State() {
  static AtlasState* state = new AtlasState;
  return *state;
}

// Empties the page drawn longest ago, if one was not drawn in the last frame; -1 if none.
int ReuseOldestPage() {
  AtlasState& s = State();
  int oldest = -1;
  // In frame 10 a page last drawn in frame 9 is kept, since 9 + 1 < 10 is false, while one from
  // frame 8 may be taken.
  for (std::size_t i = 0; i < s.pages.size(); ++i)
    if (s.pages[i].lastDrawn + 1 < s.frame &&
        (oldest < 0 || s.pages[i].lastDrawn < s.pages[static_cast<std::size_t>(oldest)].lastDrawn))
      oldest = static_cast<int>(i);
  if (oldest < 0) return -1;
  AtlasPage& p = s.pages[static_cast<std::size_t>(oldest)];
  // Every face must drop its glyphs on this page, or Get() would go on returning places whose
  // pixels are gone.
  for (auto& [key, face] : s.faces) face->ForgetPage(oldest);
  SDL_FillRect(p.pixels, nullptr, 0x00FFFFFF);
  p.shelfX = p.shelfY = p.shelfHeight = 0;
  p.id = s.nextPageId++;
  p.lastDrawn = s.frame;  // its new glyphs are about to be drawn
  ++p.version;
  ++s.generation;
  s.current = oldest;
  return oldest;
}

// Finds room for a w × h bitmap, opening a new page when the last one is full.
bool Allocate(int w, int h, int& page, int& x, int& y) {
  AtlasState& s = State();
  w += kPadding;
  h += kPadding;
  // With the padding added, a bitmap can be at most 511 pixels in either direction. Larger ones
  // are refused before a page is spent on them.
  if (w > kPageSize || h > kPageSize) return false;
  // The first round tries the current page and, if it is full, readies an empty one; the second
  // round places the bitmap there.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (s.current >= 0) {
      AtlasPage& p = s.pages[static_cast<std::size_t>(s.current)];
      // Starts a new shelf below the tallest glyph of this one: at shelfX 500 a width of 21 would
      // end at 521, past 512.
      if (p.shelfX + w > kPageSize) {
        p.shelfY += p.shelfHeight;
        p.shelfX = 0;
        p.shelfHeight = 0;
      }
      if (p.shelfY + h <= kPageSize) {
        page = s.current;
        x = p.shelfX;
        y = p.shelfY;
        p.shelfX += w;
        p.shelfHeight = std::max(p.shelfHeight, h);
        return true;
      }
    }
    // If all pages were drawn too recently, nothing is reused and a page beyond kMaxPages is
    // opened.
    if (s.pages.size() >= kMaxPages && ReuseOldestPage() >= 0) continue;
    AtlasPage fresh;
    fresh.pixels = SDL_CreateRGBSurfaceWithFormat(0, kPageSize, kPageSize, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!fresh.pixels) return false;
    SDL_FillRect(fresh.pixels, nullptr, 0x00FFFFFF);
    fresh.id = s.nextPageId++;
    fresh.lastDrawn = s.frame;
    s.pages.push_back(fresh);
    s.current = static_cast<int>(s.pages.size()) - 1;
  }
  return false;
}

}  // namespace

// Takes ownership of the font. Style, outline and hinting are set before the metrics are read.
GlyphFace::GlyphFace(TTF_Font* font, int outline, bool syntheticBold) : font_(font), outline_(outline) {
  if (syntheticBold) TTF_SetFontStyle(font_, TTF_STYLE_BOLD);
  if (outline > 0) TTF_SetFontOutline(font_, outline);
  TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
  ascent_ = TTF_FontAscent(font_);
  // SDL_ttf reports the descent as negative below the baseline; here it is kept positive, so -4
  // becomes 4.
  descent_ = -TTF_FontDescent(font_);
  lineSkip_ = TTF_FontLineSkip(font_);
}

GlyphFace::~GlyphFace() { TTF_CloseFont(font_); }

void GlyphFace::ForgetPage(int page) {
  // provided_ is kept, because which characters a font has does not depend on any page.
  std::erase_if(glyphs_, [page](const auto& item) { return item.second.page == page; });
}

bool GlyphFace::Has(char32_t cp) {
  auto it = provided_.find(cp);
  if (it != provided_.end()) return it->second;
  bool has = TTF_GlyphIsProvided32(font_, static_cast<Uint32>(cp)) != 0;
  provided_.emplace(cp, has);
  return has;
}

const Glyph& GlyphFace::Get(char32_t cp) {
  auto it = glyphs_.find(cp);
  if (it != glyphs_.end()) return it->second;
  // Rasterise() may reuse a page and erase entries from this cache, so the iterator found above is
  // not used after it.
  return glyphs_.emplace(cp, Rasterise(cp)).first->second;
}

Glyph GlyphFace::Rasterise(char32_t cp) {
  Glyph glyph;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(font_, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance) != 0) return glyph;
  glyph.advance = advance;
  // Blank characters, including the ideographic space, need an advance but no room in the atlas.
  if (cp == U' ' || cp == U'\t' || cp == 0x3000 || maxx <= minx) return glyph;
  SDL_Surface* bitmap = TTF_RenderGlyph32_Blended(font_, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
  if (!bitmap) return glyph;
  ++State().rasterised;
  int page = -1, x = 0, y = 0;
  if (Allocate(bitmap->w, bitmap->h, page, x, y)) {
    // Fetched after Allocate(), which can grow the page vector and so move its elements.
    AtlasPage& p = State().pages[page];
    // Copies colour and alpha as they are instead of blending them with the page.
    SDL_SetSurfaceBlendMode(bitmap, SDL_BLENDMODE_NONE);
    SDL_Rect dst{x, y, bitmap->w, bitmap->h};
    SDL_BlitSurface(bitmap, nullptr, p.pixels, &dst);
    ++p.version;
    glyph.page = page;
    glyph.x = x;
    glyph.y = y;
    glyph.width = bitmap->w;
    glyph.height = bitmap->h;
    // The bitmap's left edge sits at the pen, or left of it for glyphs that overhang.
    glyph.offsetX = std::min(minx, 0) - outline_;
  }
  SDL_FreeSurface(bitmap);
  return glyph;
}

namespace GlyphAtlas {

GlyphFace* Face(const FontFace& face, int pixelSize, int outline) {
  AtlasState& s = State();
  // Clamped before the key is made, so sizes 512 and 600 share one face.
  pixelSize = std::clamp(pixelSize, 1, 512);
  auto key = std::make_tuple(face.path, face.index, pixelSize, face.syntheticBold, outline);
  auto it = s.faces.find(key);
  if (it != s.faces.end()) return it->second.get();
  if (s.failed.count(face.path)) return nullptr;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    s.failed[face.path] = true;
    return nullptr;
  }
  SDL_RWops* file = OpenMappedFontFile(face.path);
  // The 1 hands the stream to SDL_ttf, which closes it with the font. Without a mapping the font
  // is opened by path.
  TTF_Font* font = file ? TTF_OpenFontIndexRW(file, 1, pixelSize, face.index)
                        : TTF_OpenFontIndex(face.path.c_str(), pixelSize, face.index);
  if (!font) {
    Log::Error("cannot open font " + face.path + ": " + TTF_GetError());
    s.failed[face.path] = true;
    return nullptr;
  }
  auto made = std::make_unique<GlyphFace>(font, outline, face.syntheticBold);
  GlyphFace* raw = made.get();
  s.faces.emplace(key, std::move(made));
  return raw;
}

const std::vector<AtlasPage>& Pages() { return State().pages; }
std::uint64_t RasterisedCount() { return State().rasterised; }
void BeginFrame() { ++State().frame; }
void MarkDrawn(int page) {
  AtlasState& s = State();
  // An index outside the pages, such as -1, is ignored.
  if (page >= 0 && page < static_cast<int>(s.pages.size())) s.pages[static_cast<std::size_t>(page)].lastDrawn = s.frame;
}
std::uint64_t Generation() { return State().generation; }
std::size_t PageBytes() { return State().pages.size() * std::size_t{kPageSize} * kPageSize * 4; }

void Shutdown() {
  AtlasState& s = State();
  // Closes the fonts and ends all GlyphFace pointers handed out. nextPageId is not reset, so pages
  // made later do not repeat an id.
  s.faces.clear();
  for (AtlasPage& p : s.pages) SDL_FreeSurface(p.pixels);
  s.pages.clear();
  s.current = -1;
  s.failed.clear();
}

}  // namespace GlyphAtlas
}  // namespace engine
