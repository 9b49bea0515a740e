/*
 * Awake picks the scaler and fits once, and Update fits again when the screen size changes, such
 * as on rotation.
 */
#include "scenes/setting/setting_canvas_fit.h"

#include "engine/core/canvas.h"
#include "engine/core/dirty.h"
#include "engine/core/screen.h"

namespace ScenesScripts::SettingScene::Controllers {

float SettingCanvasFit::MatchFor(int screenWidth, int screenHeight, float referenceWidth, float referenceHeight) {
  // Avoids dividing by zero; a screen without a height counts as wide.
  if (screenHeight <= 0 || referenceHeight <= 0) return 1;
  const float screenAspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
  // For a 1024 by 768 screen and a 1920 by 1080 reference, 1.33 is below 1.78, so the result is 0.
  return screenAspect < referenceWidth / referenceHeight ? 0.f : 1.f;
}

void SettingCanvasFit::Awake() {
  if (!canvasScaler) canvasScaler = GetComponent<engine::CanvasScaler>();
  Fit();
}

void SettingCanvasFit::Update() {
  if (engine::Screen::width != width_ || engine::Screen::height != height_) Fit();
}

void SettingCanvasFit::Fit() {
  width_ = engine::Screen::width;
  height_ = engine::Screen::height;
  // The size is stored first, so a missing scaler does not cause a retry on each frame.
  if (!canvasScaler) return;
  const float match = MatchFor(width_, height_, canvasScaler->referenceResolution.x, canvasScaler->referenceResolution.y);
  if (canvasScaler->matchWidthOrHeight == match) return;
  canvasScaler->matchWidthOrHeight = match;
  engine::MarkDirty();
}

}  // namespace ScenesScripts::SettingScene::Controllers
