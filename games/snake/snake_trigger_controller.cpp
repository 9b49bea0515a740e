/*
 * Passes the head's wall and food contacts on to onTriggerCallback. SetSnakeTriggerCallback hooks
 * whichever part is child 0 at that moment, so it has to be called again once a new head is in
 * place.
 */
#include "games/snake/snake_trigger_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "games/snake/snake_segment_item_script.h"
#include "games/snake/word_food_item_script.h"
#include "games/snake/word_snake_tag.h"

namespace ScenesScripts::WordSnakeScene::Controllers {

using Data::SnakeContact;
using Data::WordSnakeTag;
using ItemScripts::WordSnake::SnakeSegmentItemScript;

void SnakeTriggerController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// Clears every part, not just the head, so none under snakeParent keeps an earlier action.
void SnakeTriggerController::SetAllSnakeTriggerNone() {
  isCanCheckCollision = false;
  if (!snakeParent) return;
  for (engine::GameObject* part : snakeParent->gameObject()->children())
    if (auto* script = part->GetComponent<SnakeSegmentItemScript>()) script->onTriggerEnterCallback = nullptr;
}

void SnakeTriggerController::SetSnakeTriggerCallback() {
  SetAllSnakeTriggerNone();
  // Set after the clearing call, which turns the flag off.
  isCanCheckCollision = true;
  if (!snakeParent || snakeParent->gameObject()->childCount() == 0) return;
  auto* head = snakeParent->gameObject()->GetChild(0)->GetComponent<SnakeSegmentItemScript>();
  if (!head) return;
  head->onTriggerEnterCallback = [this](engine::Collider2D& other) {
    // Tested at each contact, so turning the public flag off is enough to silence the head.
    if (isCanCheckCollision) CheckCollision(other);
  };
}

void SnakeTriggerController::CheckCollision(engine::Collider2D& otherCollider2D) {
  engine::GameObject* other = otherCollider2D.gameObject();
  if (other->CompareTag(ToString(WordSnakeTag::Wall))) {
    if (onTriggerCallback) onTriggerCallback(SnakeContact::Wall, nullptr);
  } else if (other->CompareTag(ToString(WordSnakeTag::Food))) {
    // Searches up through the parents, so the tagged collider can sit below the object with the
    // script. With no script found, the contact is dropped.
    auto* food = other->GetComponentInParent<ItemScripts::WordSnake::WordFoodItemScript>();
    if (food && onTriggerCallback) onTriggerCallback(SnakeContact::Food, food);
  }
}

}  // namespace ScenesScripts::WordSnakeScene::Controllers
