#pragma once
// Keeps the whole reference width of the settings screen on narrow screens (4:3
// tablets, 16:9 phones): the canvas scales by height while the screen is at least as
// wide as the reference, by width otherwise, so the two columns never overlap.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class CanvasScaler;
}

namespace ScenesScripts::SettingScene::Controllers {

class SettingCanvasFit : public engine::Component {
 public:
  engine::Ref<engine::CanvasScaler> canvasScaler;

  // 1 (by height) for screens at least as wide as the reference, else 0 (by width).
  static float MatchFor(int screenWidth, int screenHeight, float referenceWidth, float referenceHeight);

  void Awake() override;
  void Update() override;

 private:
  void Fit();
  int width_ = 0, height_ = 0;
};

}  // namespace ScenesScripts::SettingScene::Controllers
