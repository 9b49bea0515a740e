#pragma once
// The head's contacts: a wall or a food the head's trigger starts touching is reported
// to onTriggerCallback while checking is on; the snake's own parts are ignored, so the
// snake never dies by touching itself.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "games/snake/word_snake_round.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

namespace ItemScripts::WordSnake {
class WordFoodItemScript;
}

namespace ScenesScripts::WordSnakeScene::Controllers {

class SnakeTriggerController : public engine::Component {
 public:
  static inline SnakeTriggerController* Instance = nullptr;

  engine::Ref<engine::Transform> snakeParent;
  bool isCanCheckCollision = false;
  // The kind of contact and, for a food, the food touched.
  std::function<void(Data::SnakeContact, ItemScripts::WordSnake::WordFoodItemScript*)> onTriggerCallback;

  // Checking on, with the action on the current head only.
  void SetSnakeTriggerCallback();
  void SetAllSnakeTriggerNone();
  void CheckCollision(engine::Collider2D& otherCollider2D);

  void Awake() override { Instance = this; }
  void OnDestroy() override;
};

}  // namespace ScenesScripts::WordSnakeScene::Controllers
