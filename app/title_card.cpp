/*
 * Paints a sky, a grass band and the app's title with plain SDL calls. No single font is relied on
 * for the whole title, so its text is decoded to code points, grouped into runs by font and
 * encoded again for SDL2_ttf. Draw renders the runs to textures first, because their total width
 * and greatest height are needed before the first can be placed.
 */
#include "app/title_card.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <vector>

namespace wordtrail {

namespace {
constexpr const char* kChineseFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr const char* kSymbolFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kTitle = "单词乐园 WordTrail /həˈloʊ/";

// The lead byte gives the length and its low bits start the value. For "ə", bytes C9 99, C9 means
// two bytes and leaves 9; 9 shifted by six plus 0x19 gives U+0259. A byte that fits no lead
// pattern is passed through as one value, and a sequence cut off at the end stops at the last
// byte.
std::vector<Uint32> DecodeUtf8(const std::string& text) {
  std::vector<Uint32> out;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    Uint32 cp = len == 1 ? c : c & (0xFF >> (len + 1));
    for (int k = 1; k < len && i + k < text.size(); ++k) cp = (cp << 6) | (text[i + k] & 0x3F);
    out.push_back(cp);
    i += len;
  }
  return out;
}

// Reverse of DecodeUtf8: U+0259 is below 0x800 and becomes C9 99 again.
std::string EncodeUtf8(Uint32 cp) {
  std::string s;
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (cp >> 18));
    s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return s;
}
}  // namespace

struct TitleCardFonts {
  TTF_Font* chinese = nullptr;
  TTF_Font* symbols = nullptr;
};

// Leaves SDL2_ttf alone if it is already running. If it can't start, `fonts_` stays null; if one
// font is missing, the other may still be open, and the destructor handles both cases.
TitleCard::TitleCard() {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    error_ = std::string("cannot start SDL2_ttf: ") + TTF_GetError();
    return;
  }
  fonts_ = new TitleCardFonts;
  fonts_->chinese = TTF_OpenFont(kChineseFont, 64);
  fonts_->symbols = TTF_OpenFont(kSymbolFont, 58);
  if (!fonts_->chinese) error_ = std::string("font not found: ") + kChineseFont;
  else if (!fonts_->symbols) error_ = std::string("font not found: ") + kSymbolFont;
}

// Needs SDL2_ttf to be still initialised, since fonts must be closed before TTF_Quit.
TitleCard::~TitleCard() {
  if (!fonts_) return;
  if (fonts_->chinese) TTF_CloseFont(fonts_->chinese);
  if (fonts_->symbols) TTF_CloseFont(fonts_->symbols);
  delete fonts_;
}

// The background is painted even when the fonts failed; just the title is skipped then. Presenting
// the frame is left to the caller.
void TitleCard::Draw(SDL_Renderer* renderer, int width, int height) {
  // Sky gradient, then a grass band.
  for (int y = 0; y < height; ++y) {
    float t = static_cast<float>(y) / static_cast<float>(height);
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(120 + 90 * t), static_cast<Uint8>(200 + 40 * t), 255, 255);
    SDL_RenderDrawLine(renderer, 0, y, width, y);
  }
  // The height is a subtraction so that rounding leaves no gap: at 586 the band starts at 468 and
  // gets 118 rows, where 586 / 5 would give 117.
  SDL_Rect grass{0, height * 4 / 5, width, height - height * 4 / 5};
  SDL_SetRenderDrawColor(renderer, 126, 211, 88, 255);
  SDL_RenderFillRect(renderer, &grass);
  if (!ok()) return;

  // Runs of text, each in the first font that has its glyphs.
  struct Run {
    TTF_Font* font;
    std::string text;
  };
  std::vector<Run> runs;
  for (Uint32 cp : DecodeUtf8(kTitle)) {
    // The symbol font is the fallback, whether or not it has the glyph.
    TTF_Font* font = TTF_GlyphIsProvided32(fonts_->chinese, cp) ? fonts_->chinese : fonts_->symbols;
    if (runs.empty() || runs.back().font != font) runs.push_back({font, ""});
    runs.back().text += EncodeUtf8(cp);
  }
  std::vector<SDL_Texture*> textures;
  int total = 0, tallest = 0;
  const SDL_Color ink{40, 60, 120, 255};
  for (const Run& run : runs) {
    SDL_Surface* s = TTF_RenderUTF8_Blended(run.font, run.text.c_str(), ink);
    // A run that fails to render adds no width, so the others close up around it.
    if (!s) continue;
    total += s->w;
    tallest = std::max(tallest, s->h);
    textures.push_back(SDL_CreateTextureFromSurface(renderer, s));
    SDL_FreeSurface(s);
  }
  int x = (width - total) / 2;
  // Centres the title in the sky above the grass: at height 585 with a tallest run of 80, (468 -
  // 80) / 2 gives 194.
  const int y = (height * 4 / 5 - tallest) / 2;
  for (SDL_Texture* t : textures) {
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    // Shorter runs are centred on the tallest: 70 in 80 moves down by 5.
    SDL_Rect dst{x, y + (tallest - h) / 2, w, h};
    SDL_RenderCopy(renderer, t, nullptr, &dst);
    x += w;
    SDL_DestroyTexture(t);
  }
}

}  // namespace wordtrail
