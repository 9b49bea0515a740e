#pragma once
// The field and its four walls: the field picture 70 x 40 and the walls as solid
// boxes tagged Wall, laid out from SnakeConfig when the controller is created.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class BoxCollider2D;
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace ScenesScripts::WordSnakeScene::Controllers {

class WallBoundsController : public engine::Component {
 public:
  static inline WallBoundsController* Instance = nullptr;

  engine::Ref<engine::SpriteRenderer> wallParent;
  engine::Ref<engine::BoxCollider2D> topWall;
  engine::Ref<engine::BoxCollider2D> bottomWall;
  engine::Ref<engine::BoxCollider2D> leftWall;
  engine::Ref<engine::BoxCollider2D> rightWall;

  void SetWallWidthHeight();
  std::vector<engine::Collider2D*> GetWallCollider2Ds() const;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace ScenesScripts::WordSnakeScene::Controllers
