#pragma once
// Draws the scene: world sprites and world-space canvases through the main camera (by
// sorting order), then the screen canvases in hierarchy order with sorting overrides.
// Install() makes the renderer for the main loop's window (an offscreen surface when
// headless) and plugs layout, drawing, screenshots and screen<->world conversion into
// the main loop's render hooks. Frames are drawn only when something changed.
#include <string>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace engine::RenderSystem {

struct Options {
  RendererPreference preference = RendererPreferenceFromEnvironment();
  // Headless only: skip drawing altogether (screenshots then fail).
  bool nullBackend = false;
};

bool Install(const Options& options = {});
void Shutdown();
Renderer* renderer();
// Background when the scene has no camera.
void SetClearColor(const Color& color);
// Lays out and draws one frame now (and presents it on a window).
void DrawFrame();
bool SaveScreenshot(const std::string& path);

}  // namespace engine::RenderSystem
