// The least an SDL2 + SDL2_ttf app does before its first frame: a window, a renderer, the
// Chinese font, one line of text drawn and presented. The yardstick of the start-up bench.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1266, 585, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 48);
  if (!renderer || !font) return 1;
  SDL_Surface* text = TTF_RenderUTF8_Blended(font, "单词小径 WordTrail", SDL_Color{70, 60, 110, 255});
  SDL_Texture* texture = text ? SDL_CreateTextureFromSurface(renderer, text) : nullptr;
  SDL_SetRenderDrawColor(renderer, 255, 247, 230, 255);
  SDL_RenderClear(renderer);
  if (texture) {
    SDL_Rect at{100, 100, text->w, text->h};
    SDL_RenderCopy(renderer, texture, nullptr, &at);
  }
  SDL_RenderPresent(renderer);
  if (argc > 1)
    if (FILE* mark = std::fopen(argv[1], "w")) {
      std::fputs("first frame drawn\n", mark);
      std::fclose(mark);
    }
  SDL_DestroyTexture(texture);
  SDL_FreeSurface(text);
  TTF_CloseFont(font);
  TTF_Quit();
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
