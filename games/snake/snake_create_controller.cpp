/*
 * Builds, grows and clears the snake out of pooled parts. CreateSnakes empties snakeParent, finds
 * the head a spot clear of walls and foods, then stacks the body parts on it; StrengthSnakes adds
 * more at the tail. The children of snakeParent and the entries of snakeSegments both run from
 * head to tail, and the rest relies on that: the last entry is the tail, and the drawing order
 * comes from the index. Awake registers the pools, so it has to run before a part is taken.
 */
#include "games/snake/snake_create_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "games/snake/snake_config.h"
#include "games/snake/wall_bounds_controller.h"
#include "games/snake/word_food_parent_controller.h"
#include "games/snake/word_snake_prefabs.h"
#include "games/snake/word_snake_tag.h"
#include "shell/log/log_manager.h"
#include "shell/motion/collision_utils.h"
#include "shell/pool/object_pool_manager.h"
#include "shell/pool/object_pool_tag.h"
#include "words/list_utils.h"

namespace ScenesScripts::WordSnakeScene::Controllers {

using Data::SnakeConfig;
using Data::WordSnakeTag;
using Tools::ObjectPoolManager;
using Tools::ObjectPoolTag;

namespace {

// Spacing of the fallback search for a head spot, in world units.
constexpr float kGridStep = 1;

}  // namespace

void SnakeCreateController::Awake() {
  Instance = this;
  // Here rather than in the scene builder: the pool manager of a scene opened first
  // wakes up only when the build is done.
  RegisterWordSnakePools();
}

void SnakeCreateController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void SnakeCreateController::CreateSnakes() {
  DestroyAllChildren();
  snakeSegments.clear();
  snakeSegmentSpriteIndex = 0;
  AddHead();
  // AddHead's result can't decide this, as it is also false when the head was put in the middle.
  // An empty list means there is no head at all.
  if (snakeSegments.empty()) return;
  // Starts at 1 because the head counts: a nowLength of 10 adds nine segments.
  for (int k = 1; k < nowLength; ++k) AddOneSegment();
  SortSegment();
}

void SnakeCreateController::StrengthSnakes() {
  for (int k = 0; k < addLength; ++k) AddOneSegment();
  SortSegment();
  // Kept in step with the growth for the next rebuild: 10 becomes 16 after one call with addLength
  // 6.
  nowLength += addLength;
}

// Moves the head even when the answer is false, so a failed try leaves it on that spot.
bool SnakeCreateController::TryHeadAt(engine::GameObject* head, float x, float y,
                                      const std::vector<engine::Collider2D*>& obstacles) const {
  // Bounds are read from the transform: the physics is synced once the head is placed.
  head->transform()->SetPosition({x, y, 0});
  return !Tools::CollisionUtils::IsCollidingWithAny2D(head->GetComponent<engine::Collider2D>(), obstacles);
}

bool SnakeCreateController::AddHead() {
  if (!ObjectPoolManager::Instance || !snakeParent) return false;
  engine::GameObject* head = ObjectPoolManager::Instance->GetPooledObject(ObjectPoolTag::SnakeHeadPrefab);
  if (!head) return false;
  head->transform()->SetParent(snakeParent.get(), false);
  // The crash and trigger code take child 0 as the head, and movement takes the first active
  // child.
  head->transform()->SetAsFirstSibling();
  head->tag = ToString(WordSnakeTag::Head);
  if (virtualCamera) virtualCamera->followTarget = head->transform();
  // Shared by all three endings of the search. The camera snaps only here, so it doesn't jump
  // along with the tries.
  auto finish = [&] {
    snakeSegments.insert(snakeSegments.begin(), head->GetComponent<engine::SpriteRenderer>());
    engine::Physics2D::SyncTransforms();
    if (virtualCamera) virtualCamera->SnapToTarget();
  };
  // Gathered once for all tries, since the search moves only the head.
  const std::vector<engine::Collider2D*> obstacles = Obstacles();
  for (int attempt = 0; attempt < MaxHeadAttempts; ++attempt) {
    const Data::SnakePoint spot = SnakeConfig::GetRandomPosition(Tools::ListUtils::random);
    if (TryHeadAt(head, spot.x, spot.y, obstacles)) {
      finish();
      return true;
    }
  }
  // A crowded field: walk the whole field on a grid before giving up, so the game goes
  // on whenever any spot is free.
  for (float y = SnakeConfig::GetWallBottom() + kGridStep; y < SnakeConfig::GetWallTop(); y += kGridStep) {
    // With the 70 by 40 field, x runs from -33.5 to 33.5 and y from -19 to 19: at most 68 * 39 =
    // 2652 tries.
    for (float x = SnakeConfig::GetWallLeft() + kGridStep; x < SnakeConfig::GetWallRight(); x += kGridStep) {
      if (TryHeadAt(head, x, y, obstacles)) {
        finish();
        return true;
      }
    }
  }
  Tools::LogManager::LogWarning("蛇头没有找到空位，放在场地中央");
  // Called for its move to the centre; the result doesn't matter, as the head stays there even if
  // it overlaps something.
  TryHeadAt(head, 0, 0, obstacles);
  finish();
  return false;
}

void SnakeCreateController::AddOneSegment() {
  if (!ObjectPoolManager::Instance || !snakeParent || snakeSegments.empty()) return;
  engine::GameObject* segment = ObjectPoolManager::Instance->GetPooledObject(ObjectPoolTag::SnakeSegmentPrefab);
  if (!segment) return;
  segment->transform()->SetParent(snakeParent.get(), false);
  segment->transform()->SetAsLastSibling();
  segment->tag = ToString(WordSnakeTag::Seg);
  auto* picture = segment->GetComponent<engine::SpriteRenderer>();
  if (picture) picture->SetSprite(GetNowSprite());
  engine::SpriteRenderer* last = snakeSegments.back().get();
  if (last) {
    segment->transform()->SetPosition(last->transform()->position());
    segment->transform()->SetRotation(last->transform()->rotation());
  }
  // Added even when the part has no SpriteRenderer, so the list can hold empty entries and its
  // readers check each one.
  snakeSegments.emplace_back(picture);
}

// Gives parts nearer the head a higher order: with 10 parts the head gets 14 and the tail 5. Each
// order depends on the length, so this has to run again after growth.
void SnakeCreateController::SortSegment() {
  const int n = static_cast<int>(snakeSegments.size());
  for (int k = 0; k < n; ++k)
    if (snakeSegments[k]) snakeSegments[k]->SetSortingOrder(n + 4 - k);
}

void SnakeCreateController::DestroyAllChildren() {
  if (!snakeParent || !ObjectPoolManager::Instance) return;
  // Returning a part moves it out of snakeParent: walk a copy.
  const std::vector<engine::GameObject*> parts = snakeParent->gameObject()->children();
  for (engine::GameObject* part : parts) {
    // The tag set when the part was taken decides which pool it goes back to.
    const bool isHead = part->CompareTag(ToString(WordSnakeTag::Head));
    ObjectPoolManager::Instance->ReturnToPool(part, isHead ? ObjectPoolTag::SnakeHeadPrefab
                                                           : ObjectPoolTag::SnakeSegmentPrefab);
  }
  if (virtualCamera) virtualCamera->followTarget = {};
}

engine::Sprite SnakeCreateController::GetNowSprite() {
  if (snakeSegmentSprites.empty()) return {};
  // The sprite list is public and may have become shorter since the last call. The index carries
  // on between calls, so with three sprites the segments get 0, 1, 2, 0 and growth continues the
  // pattern.
  if (snakeSegmentSpriteIndex >= static_cast<int>(snakeSegmentSprites.size())) snakeSegmentSpriteIndex = 0;
  engine::Sprite sprite = snakeSegmentSprites[snakeSegmentSpriteIndex];
  snakeSegmentSpriteIndex = (snakeSegmentSpriteIndex + 1) % static_cast<int>(snakeSegmentSprites.size());
  return sprite;
}

std::vector<engine::Collider2D*> SnakeCreateController::Obstacles() const {
  std::vector<engine::Collider2D*> others;
  if (WallBoundsController::Instance) others = WallBoundsController::Instance->GetWallCollider2Ds();
  if (WordFoodParentController::Instance) {
    const auto foods = WordFoodParentController::Instance->GetWordFoodCollider2Ds();
    others.insert(others.end(), foods.begin(), foods.end());
  }
  return others;
}

std::vector<engine::Collider2D*> SnakeCreateController::GetSnakeCollider2Ds() const {
  std::vector<engine::Collider2D*> colliders;
  for (const auto& part : snakeSegments)
    if (part)
      if (auto* c = part->GetComponent<engine::Collider2D>()) colliders.push_back(c);
  return colliders;
}

}  // namespace ScenesScripts::WordSnakeScene::Controllers
