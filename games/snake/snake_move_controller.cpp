/*
 * Turns steering into poses each frame and writes them to the parts under snakeParent. StartMove
 * has to run once the parts exist: it stacks the body on the head and clears the direction. After
 * that Update reads the input, takes in parts added since, steps the body when the clock is due,
 * blends between steps and shows the result. While the snake moves, positions come from body_ and
 * are not read back from the transforms.
 */
#include "games/snake/snake_move_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/ui/joystick.h"
#include "games/snake/snake_steering.h"
#include "shell/prefs/prefs_key.h"
#include "shell/prefs/prefs_utils.h"

namespace ScenesScripts::WordSnakeScene::Controllers {

using Data::SnakeKey;
using Data::SnakeSteering;

void SnakeMoveController::Awake() {
  Instance = this;
  // With no stored setting the default 2 applies, which ForSetting maps to the normal speed.
  SetSpeed(Data::SnakeSpeed::ForSetting(
      ToolsPrefs::PrefsUtils::GetPreference<int>(ToolsPrefs::PrefsKey::WordSnakeSpeedKey, 2)));
  isUsingJoystick = engine::Platform::IsAndroid() || engine::Platform::IsIPhone();
  // Desktops steer with the arrow keys; a joystick there would only cover the field.
  if (joystickObject) joystickObject->SetActive(isUsingJoystick);
}

void SnakeMoveController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void SnakeMoveController::SetSpeed(float speed) {
  clock_.SetSpeed(speed);
}

void SnakeMoveController::StartMove() {
  isCanMove = true;
  direction = {};
  clock_.Reset();
  const std::vector<engine::Transform*> parts = GetSegments();
  if (parts.empty()) return;
  const engine::Vec3 head = parts.front()->position();
  body_.Place({head.x, head.y}, static_cast<int>(parts.size()));
}

// Keeps the sibling order, so index k here is pose k in body_ and the head comes first.
std::vector<engine::Transform*> SnakeMoveController::GetSegments() const {
  std::vector<engine::Transform*> parts;
  if (!snakeParent) return parts;
  for (engine::GameObject* child : snakeParent->gameObject()->children())
    if (child->activeSelf()) parts.push_back(child->transform());
  return parts;
}

void SnakeMoveController::HandleJoystickInput() {
  if (!joystickControl) return;
  const engine::Vec2 axes = joystickControl->Direction();
  direction = SnakeSteering::JoystickTurn(direction, {axes.x, axes.y});
}

void SnakeMoveController::HandleKeyboardInput() {
  using engine::Input;
  using engine::KeyCode;
  const std::pair<KeyCode, SnakeKey> keys[] = {{KeyCode::UpArrow, SnakeKey::Up},
                                               {KeyCode::DownArrow, SnakeKey::Down},
                                               {KeyCode::LeftArrow, SnakeKey::Left},
                                               {KeyCode::RightArrow, SnakeKey::Right}};
  // The first key in list order wins and ends the search: Up beats Right if both go down in one
  // frame.
  for (const auto& [code, key] : keys) {
    if (!Input::GetKeyDown(code)) continue;
    direction = SnakeSteering::KeyboardTurn(direction, key);
    return;
  }
}

void SnakeMoveController::Update() {
  if (!isCanMove) return;
  if (isUsingJoystick) HandleJoystickInput();
  // Read after the joystick, so a key turns from the direction the joystick has just set.
  HandleKeyboardInput();
  // Leaves before the clock ticks, so no step time builds up while the snake stands still.
  if (SnakeSteering::IsStill(direction)) return;
  const std::vector<engine::Transform*> parts = GetSegments();
  if (parts.empty()) return;
  // Has to come before ShowBody, which skips parts that have no pose yet.
  if (static_cast<int>(parts.size()) > body_.Length()) body_.AddSegments(static_cast<int>(parts.size()) - body_.Length());
  if (clock_.Tick(engine::Time::deltaTime)) body_.Step(direction);
  // Uses the time left after a step: at 0.1 s a step, a timer of 0.03 s puts each part 30 percent
  // of the way to its target.
  body_.Blend(clock_.Progress());
  ShowBody(parts);
}

void SnakeMoveController::ShowBody(const std::vector<engine::Transform*>& parts) const {
  const auto& poses = body_.Parts();
  for (std::size_t k = 0; k < parts.size() && k < poses.size(); ++k) {
    parts[k]->SetPosition({poses[k].position.x, poses[k].position.y, 0});
    // Body parts are round and lit from the top-left: only the head shows its heading
    // (turned sprites are also the software renderer's slowest path).
    if (k == 0) parts[k]->SetRotation(engine::Quaternion::EulerZ(poses[k].angle));
  }
}

}  // namespace ScenesScripts::WordSnakeScene::Controllers
