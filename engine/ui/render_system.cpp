/*
 * Turns the scene into frames using one renderer and one item list held in shared state. Install
 * picks the backend and hands the main loop its hooks; after that a frame comes from the render
 * hook, DrawFrame or SaveScreenshot. Render matches the target to the screen size, clears it,
 * collects the canvas items, merges the world-space ones with the sprites and draws the screen
 * canvases on top. Layout is a separate step that has to run before drawing: the loop gets it as
 * the prepare hook, while DrawFrame calls it itself.
 */
#include "engine/ui/render_system.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/canvas.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/main_loop.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_utility.h"

namespace engine::RenderSystem {
namespace {

struct State {
  std::unique_ptr<Renderer> renderer;
  Options options;
  Color clear = Color::FromBytes(255, 247, 230);
  std::vector<CanvasItem> items;  // reused every frame
  bool firstFrameLogged = false;
};

State& S() {
  static State s;
  return s;
}

bool SameRect(const Rect& a, const Rect& b) { return a == b; }

// A world-space clip rect as screen pixels (top-left origin).
RectF ClipToScreen(const Rect& world, bool worldSpace, const Camera* camera) {
  Vec2 lo{world.xMin(), world.yMin()}, hi{world.xMax(), world.yMax()};
  if (worldSpace && camera) {
    lo = camera->WorldToScreenPoint({lo.x, lo.y, 0});
    hi = camera->WorldToScreenPoint({hi.x, hi.y, 0});
  }
  // Flips y: with a screen height of 720, a rect from y 100 to 300 gets its top at 420 and a
  // height of 200.
  return {lo.x, static_cast<float>(Screen::height) - hi.y, hi.x - lo.x, hi.y - lo.y};
}

void EnsureSurfaceSize() {
  State& s = S();
  if (!s.renderer) return;
  if (s.renderer->kind() == Renderer::Kind::Window) {
    s.renderer->UpdateSize();
    // High-DPI windows have more pixels than the screen units the scene is laid out in.
    if (Screen::width > 0 && Screen::height > 0)
      SDL_RenderSetScale(s.renderer->sdl(), static_cast<float>(s.renderer->width()) / Screen::width,
                         static_cast<float>(s.renderer->height()) / Screen::height);
    return;
  }
  // Offscreen targets are replaced, not resized, so a pointer kept from renderer() dangles after a
  // change of screen size.
  if (s.renderer->width() == Screen::width && s.renderer->height() == Screen::height) return;
  s.renderer = s.renderer->kind() == Renderer::Kind::Surface ? Renderer::ForSurface(Screen::width, Screen::height)
                                                              : Renderer::Null(Screen::width, Screen::height);
}

// Draws items [begin, end) with at most one clip pushed at a time. The clip changes only when an
// item's clip state or rect differs from the current one, so neighbours in the same viewport share
// a push.
void DrawItems(std::size_t begin, std::size_t end, Camera* camera) {
  State& s = S();
  Renderer& r = *s.renderer;
  bool clipping = false;
  Rect clip;
  for (std::size_t i = begin; i < end; ++i) {
    const CanvasItem& item = s.items[i];
    if (item.alpha <= 0) continue;
    if (item.clipped != clipping || (item.clipped && !SameRect(item.clipRect, clip))) {
      if (clipping) r.PopClip();
      clipping = item.clipped;
      clip = item.clipRect;
      if (clipping) r.PushClip(ClipToScreen(clip, item.worldSpace, camera));
    }
    DrawContext ctx{&r, camera, item.alpha, item.worldSpace, Screen::height};
    if (Graphic* g = Graphic::On(item.object); g && !g->IsDestroying()) g->Draw(ctx);
  }
  // Balances the last push; otherwise the clip would also cut whatever is drawn next.
  if (clipping) r.PopClip();
}

void Render() {
  State& s = S();
  // Must come before the reference to the renderer is taken, since it may swap the renderer.
  EnsureSurfaceSize();
  if (!s.renderer) return;
  Renderer& r = *s.renderer;
  Camera* camera = Camera::main();
  r.BeginFrame(ToRgba(camera ? camera->backgroundColor : s.clear));
  CollectCanvasItems(s.items);
  // Counts the world-space items at the front of the list; the merge below covers just this
  // leading run.
  std::size_t worldEnd = 0;
  while (worldEnd < s.items.size() && s.items[worldEnd].worldSpace) ++worldEnd;

  // World sprites and world-space canvases, merged by sorting order (sprites first on ties).
  const auto& sprites = SpriteRenderer::SortedForDrawing();
  std::size_t si = 0, ci = 0;
  // A two-way merge that relies on both lists being in ascending order. Sprites at 0 and 2 with
  // canvases at 1 and 2 draw as sprite 0, canvas 1, sprite 2, canvas 2. Without a camera both
  // indices still advance, but nothing is drawn.
  while (si < sprites.size() || ci < worldEnd) {
    const int canvasOrder = ci < worldEnd && s.items[ci].sortCanvas ? s.items[ci].sortCanvas->sortingOrder : 0;
    if (si < sprites.size() && (ci >= worldEnd || sprites[si]->sortingOrder() <= canvasOrder)) {
      if (camera && sprites[si]->isActiveAndEnabled()) sprites[si]->Draw(r, *camera, Screen::height);
      ++si;
      continue;
    }
    std::size_t groupEnd = ci + 1;
    while (groupEnd < worldEnd && s.items[groupEnd].sortCanvas == s.items[ci].sortCanvas) ++groupEnd;
    if (camera) DrawItems(ci, groupEnd, camera);
    ci = groupEnd;
  }
  DrawItems(worldEnd, s.items.size(), camera);
  r.EndFrame();
  if (!s.firstFrameLogged && r.kind() != Renderer::Kind::Null) {
    s.firstFrameLogged = true;  // start-up time is measured up to this line
    Log::Info("renderer: first frame drawn");
  }
}

}  // namespace

// A window takes precedence over nullBackend. On failure it returns false before any hook is set.
bool Install(const Options& options) {
  State& s = S();
  s.options = options;
  if (SDL_Window* window = MainLoop::window()) {
    s.renderer = Renderer::ForWindow(window, options.preference);
  } else if (options.nullBackend) {
    s.renderer = Renderer::Null(Screen::width, Screen::height);
  } else {
    s.renderer = Renderer::ForSurface(Screen::width, Screen::height);
  }
  if (!s.renderer) return false;
  Log::Info("renderer: " + s.renderer->backendName());
  RenderHooks hooks;
  hooks.prepare = [] { LayoutSystem::Update(); };
  hooks.render = [] { Render(); };
  hooks.screenshot = [](const std::string& path) { return SaveScreenshot(path); };
  hooks.screenToWorld = [](Vec2 p) {
    const Camera* c = Camera::main();
    return c ? c->ScreenToWorldPoint(p).xy() : p;
  };
  hooks.worldToScreen = [](Vec3 p) {
    const Camera* c = Camera::main();
    return c ? c->WorldToScreenPoint(p) : p.xy();
  };
  SetRenderHooks(std::move(hooks));
  return true;
}

// Hooks go first, so the loop stops calling in before the renderer is freed. The first-frame flag
// stays set, so a later Install does not log it again.
void Shutdown() {
  SetRenderHooks({});
  S().renderer.reset();
  S().items.clear();
}

Renderer* renderer() { return S().renderer.get(); }
void SetClearColor(const Color& color) { S().clear = color; }

void DrawFrame() {
  LayoutSystem::Update();
  Render();
}

// Draws a fresh frame first so the picture shows the current scene, then reads the renderer again
// because drawing may have replaced it.
bool SaveScreenshot(const std::string& path) {
  if (!S().renderer) return false;
  DrawFrame();
  return S().renderer->SaveScreenshot(path);
}

}  // namespace engine::RenderSystem
