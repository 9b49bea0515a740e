#include "app/app_runner.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "app/title_card.h"

namespace wordtrail {
namespace {

void PrintError(const std::string& message) { std::fprintf(stderr, "wordtrail: %s\n", message.c_str()); }

bool SavePng(SDL_Renderer* renderer, int width, int height, const std::string& path) {
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) return false;
  bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
            IMG_SavePNG(shot, path.c_str()) == 0;
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace

int RunApp(const CommandLine& cl, const AppSettings& settings) {
  if (cl.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    PrintError(std::string("cannot start SDL: ") + SDL_GetError());
    return 1;
  }
  const int width = cl.windowWidth, height = cl.windowHeight;
  SDL_Window* window = nullptr;
  SDL_Surface* canvas = nullptr;
  SDL_Renderer* renderer = nullptr;
  if (cl.headless) {
    canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (canvas) renderer = SDL_CreateSoftwareRenderer(canvas);
  } else {
    window = SDL_CreateWindow("WordTrail", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  }
  if (!renderer) {
    PrintError(std::string("cannot create the window: ") + SDL_GetError());
    SDL_Quit();
    return 1;
  }

  int exitCode = 0;
  {
    TitleCard card;
    if (!card.ok()) {
      PrintError(card.error());
      exitCode = 1;
    } else {
      const Uint64 start = SDL_GetTicks64();
      const Uint64 limitMs = cl.seconds ? static_cast<Uint64>(*cl.seconds * 1000.0) : 0;
      bool running = true, drawn = false;
      while (running) {
        SDL_Event event;
        // A static screen costs nothing: wait for events instead of redrawing.
        int waitMs = 250;
        if (limitMs) {
          Uint64 elapsed = SDL_GetTicks64() - start;
          if (elapsed >= limitMs) break;
          waitMs = static_cast<int>(std::min<Uint64>(limitMs - elapsed, 250));
        }
        if (SDL_WaitEventTimeout(&event, drawn ? waitMs : 0)) {
          do {
            if (event.type == SDL_QUIT) running = false;
            if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) running = false;
            if (event.type == SDL_WINDOWEVENT) drawn = false;
          } while (SDL_PollEvent(&event));
        }
        if (!drawn) {
          card.Draw(renderer, width, height);
          SDL_RenderPresent(renderer);
          drawn = true;
        }
      }
      if (cl.screenshot && !SavePng(renderer, width, height, *cl.screenshot)) {
        PrintError("cannot write screenshot " + *cl.screenshot + ": " + SDL_GetError());
        exitCode = 1;
      }
    }
  }
  SDL_DestroyRenderer(renderer);
  if (canvas) SDL_FreeSurface(canvas);
  if (window) SDL_DestroyWindow(window);
  SDL_Quit();
  return exitCode;
}

}  // namespace wordtrail
