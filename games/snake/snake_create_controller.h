#pragma once
// Builds the snake from the pools "SnakeHeadPrefab" and "SnakeSegmentPrefab" under
// snakeParent (head first) and grows it. A rebuilt snake is as long as the lost one.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/resources/sprite.h"

namespace engine {
class Camera;
class Collider2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace ScenesScripts::WordSnakeScene::Controllers {

class SnakeCreateController : public engine::Component {
 public:
  static inline SnakeCreateController* Instance = nullptr;
  static constexpr int MaxHeadAttempts = 100;

  int nowLength = 10;
  int addLength = 6;
  engine::Ref<engine::Transform> snakeParent;
  std::vector<engine::Ref<engine::SpriteRenderer>> snakeSegments;
  std::vector<engine::Sprite> snakeSegmentSprites;
  int snakeSegmentSpriteIndex = 0;
  engine::Ref<engine::Camera> virtualCamera;

  void CreateSnakes();
  void StrengthSnakes();
  // False when no free spot was found and the head stands on the freest one tried.
  bool AddHead();
  void AddOneSegment();
  void SortSegment();
  void DestroyAllChildren();
  engine::Sprite GetNowSprite();
  std::vector<engine::Collider2D*> GetSnakeCollider2Ds() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  bool TryHeadAt(engine::GameObject* head, float x, float y, const std::vector<engine::Collider2D*>& obstacles) const;
  // The walls and the foods.
  std::vector<engine::Collider2D*> Obstacles() const;
};

}  // namespace ScenesScripts::WordSnakeScene::Controllers
