#pragma once
// Keeps the whole reference width in view on screens narrower than 2532 x 1170: the
// orthographic camera then sees more height instead of cutting the sides.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Camera;
}

namespace ScenesScripts::Public {

class CameraWidthHeightController : public engine::Component {
 public:
  engine::Vec2 referenceResolution{2532, 1170};
  engine::Ref<engine::Camera> camera;  // the camera on the same object unless set

  // 5 on screens at least as wide as the reference aspect, 5 × r / a on narrower ones.
  static float OrthographicSizeFor(float screenAspect, float referenceAspect);

  void Start() override;
};

}  // namespace ScenesScripts::Public
