#pragma once
// Moves the snake: reads the steering (the joystick on phones, the arrow keys
// everywhere), steps the body at the speed chosen in the settings and glides the parts
// between steps. A new snake stands still until the player steers.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "games/snake/snake_body.h"

namespace engine {
class GameObject;
class Joystick;
class Transform;
}  // namespace engine

namespace ScenesScripts::WordSnakeScene::Controllers {

class SnakeMoveController : public engine::Component {
 public:
  static inline SnakeMoveController* Instance = nullptr;

  engine::Ref<engine::Transform> snakeParent;
  Data::SnakePoint direction;
  bool isCanMove = false;
  bool isUsingJoystick = false;
  engine::Ref<engine::GameObject> joystickObject;
  engine::Ref<engine::Joystick> joystickControl;

  void StartMove();
  void StopMove() { isCanMove = false; }
  void HandleJoystickInput();
  void HandleKeyboardInput();
  void SetSpeed(float speed);
  std::vector<engine::Transform*> GetSegments() const;
  const Data::SnakeBody& body() const { return body_; }

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void ShowBody(const std::vector<engine::Transform*>& parts) const;
  Data::SnakeBody body_;
  Data::SnakeStepClock clock_;
};

}  // namespace ScenesScripts::WordSnakeScene::Controllers
