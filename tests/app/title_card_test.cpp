#include "app/title_card.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace wordtrail {
namespace {

// Counts pixels dark enough to be ink on the light sky background.
int InkPixels(SDL_Surface* s) {
  int ink = 0;
  const int skyBottom = s->h * 4 / 5;
  for (int y = 0; y < skyBottom; ++y) {
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      Uint8 r, g, b;
      SDL_GetRGB(row[x], s->format, &r, &g, &b);
      if (r < 90 && g < 110) ++ink;
    }
  }
  return ink;
}

TEST(TitleCard, DrawsChineseLatinAndPhoneticText) {
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1266, 585, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  {
    TitleCard card;
    ASSERT_TRUE(card.ok()) << card.error();
    card.Draw(renderer, surface->w, surface->h);
  }
  SDL_RenderPresent(renderer);
  // Roughly 25 glyphs at 64 px: a few thousand ink pixels; a missing font or run gives far fewer.
  EXPECT_GT(InkPixels(surface), 5000);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  SDL_Quit();
}

}  // namespace
}  // namespace wordtrail
