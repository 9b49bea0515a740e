/*
 * Draws one PNG with a block for each book folder: a heading, then a grid of the words of its
 * first unit with pictures and captions. A first pass over the catalogue groups the words, the
 * group sizes give the height of the surface, and a second pass draws at positions that follow
 * from the same row formula. SDL_ttf is started and shut down within the call, and without the
 * font the grid is drawn without text.
 */
#include "content_service/media/picture_sheet.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "content_service/src/content_catalogue.h"

namespace content {
namespace {

constexpr int kTile = 128, kCaption = 30, kColumns = 12, kGap = 10, kHeading = 44;
constexpr const char* kFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

void DrawText(TTF_Font* font, const std::string& text, SDL_Surface* sheet, int x, int y, int width, bool centred) {
  Surface line(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{50, 50, 70, 255}));
  if (!line) return;
  if (line->w > width) {  // a long word is drawn smaller, never cut
    // The height shrinks by the same ratio as the width: a 160x28 line in a width of 128 becomes
    // 128x22 and moves down by 3 to stay centred on its row.
    SDL_Rect to{x, y + (line->h - line->h * width / line->w) / 2, width, line->h * width / line->w};
    SDL_BlitScaled(line.get(), nullptr, sheet, &to);
    return;
  }
  SDL_Rect to{centred ? x + (width - line->w) / 2 : x, y, line->w, line->h};
  SDL_BlitSurface(line.get(), nullptr, sheet, &to);
}

}  // namespace

bool WritePictureSheet(const Catalogue& catalogue, const std::string& mediaDir, const std::string& file,
                       std::string* error) {
  // The first unit of each book folder, in catalogue order.
  std::vector<std::string> order;
  // The pointers refer to entries inside catalogue.words(), so they hold only while the catalogue
  // lives.
  std::map<std::string, std::vector<const WordEntry*>> firstLevel;
  std::map<std::string, std::string> firstUnit;
  for (const WordEntry& w : catalogue.words()) {
    // The first word met in a folder fixes that folder's unit; words of its other units are passed
    // over below.
    if (!firstUnit.count(w.folder)) {
      firstUnit[w.folder] = w.unitFolder;
      order.push_back(w.folder);
    }
    if (w.unitFolder == firstUnit[w.folder]) firstLevel[w.folder].push_back(&w);
  }
  int height = kGap;
  for (const auto& folder : order) {
    // Rounds up to whole rows: 13 words give (13 + 11) / 12 = 2.
    const int rows = (static_cast<int>(firstLevel[folder].size()) + kColumns - 1) / kColumns;
    height += kHeading + rows * (kTile + kCaption + kGap);
  }
  const int width = kGap + kColumns * (kTile + kGap);
  Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!sheet) {
    if (error) *error = SDL_GetError();
    return false;
  }
  SDL_FillRect(sheet.get(), nullptr, SDL_MapRGBA(sheet->format, 250, 250, 245, 255));
  TTF_Init();
  TTF_Font* font = TTF_OpenFont(kFont, 22);
  int y = kGap;
  for (const auto& folder : order) {
    if (font) DrawText(font, folder + " / " + firstUnit[folder], sheet.get(), kGap, y + 8, width - 2 * kGap, false);
    y += kHeading;
    const auto& words = firstLevel[folder];
    for (std::size_t i = 0; i < words.size(); ++i) {
      const int x = kGap + static_cast<int>(i % kColumns) * (kTile + kGap);
      const int top = y + static_cast<int>(i / kColumns) * (kTile + kCaption + kGap);
      const std::string path = (std::filesystem::path(mediaDir) / WordImagePath(*words[i])).string();
      if (Surface picture{IMG_Load(path.c_str())}) {
        SDL_Rect to{x, top, kTile, kTile};
        SDL_BlitScaled(picture.get(), nullptr, sheet.get(), &to);
      } else {
        SDL_Rect hole{x, top, kTile, kTile};
        SDL_FillRect(sheet.get(), &hole, SDL_MapRGBA(sheet->format, 255, 80, 80, 255));  // missing: plainly red
      }
      if (font) DrawText(font, words[i]->en, sheet.get(), x, top + kTile + 2, kTile, true);
    }
    // This step must equal the amount added to the height for this folder, or later books would
    // run past the bottom of the surface.
    y += static_cast<int>((words.size() + kColumns - 1) / kColumns) * (kTile + kCaption + kGap);
  }
  // The font has to be closed while SDL_ttf is still running.
  if (font) TTF_CloseFont(font);
  TTF_Quit();
  if (IMG_SavePNG(sheet.get(), file.c_str()) != 0) {
    if (error) *error = IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace content
