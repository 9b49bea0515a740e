#pragma once
// The crash: the explosion picture appears where the head hit, 0.5 s after the crash,
// stays 3 s, then the finish action runs (a new snake or the end of the game).
#include <functional>

#include "engine/core/component.h"
#include "engine/core/coroutine.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "games/snake/snake_point.h"

namespace engine {
class Transform;
}

namespace ScenesScripts::WordSnakeScene::Controllers {

class SnakeExplodeController : public engine::Component {
 public:
  static inline SnakeExplodeController* Instance = nullptr;
  static constexpr float ShowDelay = 0.5f;
  static constexpr float ShowTime = 3;

  engine::Ref<engine::Transform> snakeParent;
  engine::Ref<engine::Transform> explodeImgTransform;

  void Explode(Data::SnakePoint direction, std::function<void()> finishCallback);

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine Run(engine::Vec3 point, std::function<void()> finishCallback);
};

}  // namespace ScenesScripts::WordSnakeScene::Controllers
