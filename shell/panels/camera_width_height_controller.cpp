/*
 * Sets the camera's orthographic size once, in Start, from the aspects of the screen and the
 * reference resolution; later screen changes are not followed.
 */
#include "shell/panels/camera_width_height_controller.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"

namespace ScenesScripts::Public {

float CameraWidthHeightController::OrthographicSizeFor(float screenAspect, float referenceAspect) {
  constexpr float kSize = 5;
  // A 1600 by 1200 screen has aspect 1.333 against 2.164, so the size becomes about 8.12.
  return screenAspect < referenceAspect ? kSize * referenceAspect / screenAspect : kSize;
}

void CameraWidthHeightController::Start() {
  if (!camera) camera = GetComponent<engine::Camera>();
  if (!camera || engine::Screen::height <= 0 || referenceResolution.y <= 0) return;
  const float screenAspect = static_cast<float>(engine::Screen::width) / static_cast<float>(engine::Screen::height);
  camera->SetOrthographicSize(OrthographicSizeFor(screenAspect, referenceResolution.x / referenceResolution.y));
}

}  // namespace ScenesScripts::Public
