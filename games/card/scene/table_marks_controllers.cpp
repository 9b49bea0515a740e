/*
 * Drives two marks on the table: a ring that turns while it is shown, and a badge with a plus
 * count. Each controller publishes itself as Instance in Awake, and other code then calls its
 * show, hide and set methods. For the ring, visibility and direction are separate states, so
 * changing the direction does not show it.
 */
#include "games/card/scene/table_marks_controllers.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ScenesScripts::WordQuimbleScene::Controllers {

void ReverseDeckController::Awake() {
  Instance = this;
  HideReverse();
}

void ReverseDeckController::OnDestroy() {
  // Only its own registration is cleared, so destroying an old controller late does not wipe out a
  // newer one.
  if (Instance == this) Instance = nullptr;
}

void ReverseDeckController::ShowReverse() {
  if (reverseDeckImage) reverseDeckImage->gameObject()->parent()->SetActive(true);
  isRotating = true;
}

void ReverseDeckController::HideReverse() {
  // The arrows hide with the disc they sit on.
  if (reverseDeckImage) reverseDeckImage->gameObject()->parent()->SetActive(false);
  isRotating = false;
}

void ReverseDeckController::SetReverseDeck(bool clockwise) {
  isClockwise = clockwise;
  if (reverseDeckImage) reverseDeckImage->gameObject()->rectTransform()->SetLocalScale({clockwise ? 1.f : -1.f, 1, 1});
}

void ReverseDeckController::Update() {
  if (!isRotating || !reverseDeckImage || engine::Time::deltaTime <= 0) return;
  engine::RectTransform* rect = reverseDeckImage->gameObject()->rectTransform();
  // A negative step about z turns clockwise: at 50 degrees per second, a frame of 0.02 s gives -1
  // degree.
  const float step = rotationSpeed * engine::Time::deltaTime * (isClockwise ? -1.f : 1.f);
  engine::Vec3 angles = rect->localEulerAngles();
  angles.z += step;
  rect->SetLocalEulerAngles(angles);
}

void PlusNumController::Awake() {
  Instance = this;
  HidePlusNumText();
}

void PlusNumController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void PlusNumController::ShowPlusNumText() {
  if (plusNumBg) plusNumBg->SetActive(true);
}

void PlusNumController::HidePlusNumText() {
  if (plusNumBg) plusNumBg->SetActive(false);
}

// Setting a count also shows the badge: 4 gives "+4", and 0 gives "+0" without hiding it.
void PlusNumController::SetPlusNumText(int num) {
  if (plusNumText) plusNumText->SetText("+" + std::to_string(num));
  ShowPlusNumText();
}

}  // namespace ScenesScripts::WordQuimbleScene::Controllers
