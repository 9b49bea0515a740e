/*
 * Takes food objects from the pool, finds each a free spot by trial and keeps the placed ones in
 * wordFoodItemScriptList. That list feeds later placements, since its colliders join those of the
 * walls and the snake as obstacles. RemoveWordFood takes a food off the list and returns it to the
 * pool. The wall and snake controllers are reached through their Instance pointers and add nothing
 * when absent.
 */
#include "games/snake/word_food_parent_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "games/snake/snake_config.h"
#include "games/snake/snake_create_controller.h"
#include "games/snake/wall_bounds_controller.h"
#include "games/snake/word_food_item_script.h"
#include "shell/log/log_manager.h"
#include "shell/motion/collision_utils.h"
#include "shell/pool/object_pool_manager.h"
#include "shell/pool/object_pool_tag.h"
#include "words/list_utils.h"

namespace ScenesScripts::WordSnakeScene::Controllers {

using ItemScripts::WordSnake::WordFoodItemScript;
using Tools::ObjectPoolManager;
using Tools::ObjectPoolTag;

void WordFoodParentController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

Public::PublicWordDataVector WordFoodParentController::CreateWordFood(const Public::PublicWordDataVector& wordDataList) {
  Public::PublicWordDataVector unplaced;
  // A placed food is listed before the next word is tried, so the foods of one batch avoid each
  // other as well.
  for (const auto& word : wordDataList)
    if (!SpawnWordFood(word)) unplaced.push_back(word);
  return unplaced;
}

bool WordFoodParentController::SpawnWordFood(const Public::PublicWordDataPtr& wordData) {
  if (!wordData || !ObjectPoolManager::Instance) return false;
  engine::GameObject* obj = ObjectPoolManager::Instance->GetPooledObject(ObjectPoolTag::WordFoodPrefab);
  auto* food = obj ? obj->GetComponent<WordFoodItemScript>() : nullptr;
  if (!food) return false;
  obj->transform()->SetParent(wordFoodParentTransform.get(), false);
  // Must come before the overlap test, because SetWord also sizes the box collider that is tested.
  food->SetWord(wordData);
  // Gathered once for all attempts, since only the new food moves inside the loop.
  const std::vector<engine::Collider2D*> others = Obstacles(food);
  for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
    const Data::SnakePoint spot = Data::SnakeConfig::GetRandomPosition(Tools::ListUtils::random);
    obj->transform()->SetPosition({spot.x, spot.y, 0});
    // Bounds are read from the transform, so the physics needs no sync per attempt.
    if (!Tools::CollisionUtils::IsCollidingWithAny2D(food->boxCollider2D.get(), others)) {
      // Listed only after a spot is found, so a rejected food does not block later ones.
      wordFoodItemScriptList.emplace_back(food);
      engine::Physics2D::SyncTransforms();
      return true;
    }
    Tools::LogManager::Log("检测到食物碰撞");
  }
  Tools::LogManager::LogWarning("食物 " + wordData->word + " 没有找到空位");
  ObjectPoolManager::Instance->ReturnToPool(obj, ObjectPoolTag::WordFoodPrefab);
  return false;
}

void WordFoodParentController::RemoveWordFood(WordFoodItemScript* food) {
  if (!food) return;
  // Also drops refs whose food is gone. The entry is erased before the object returns to the pool,
  // so it no longer counts as an obstacle when the next food is placed.
  std::erase_if(wordFoodItemScriptList, [food](const auto& f) { return !f || f.get() == food; });
  if (ObjectPoolManager::Instance)
    ObjectPoolManager::Instance->ReturnToPool(food->gameObject(), ObjectPoolTag::WordFoodPrefab);
}

std::vector<engine::Collider2D*> WordFoodParentController::Obstacles(const WordFoodItemScript* food) const {
  std::vector<engine::Collider2D*> others = GetWordFoodCollider2Ds();
  // A food must not collide with itself. During SpawnWordFood it is not listed yet, so this
  // matters only for a food already in the list.
  std::erase(others, food->boxCollider2D.get());
  if (WallBoundsController::Instance) {
    const auto walls = WallBoundsController::Instance->GetWallCollider2Ds();
    others.insert(others.end(), walls.begin(), walls.end());
  }
  if (SnakeCreateController::Instance) {
    const auto snake = SnakeCreateController::Instance->GetSnakeCollider2Ds();
    others.insert(others.end(), snake.begin(), snake.end());
  }
  return others;
}

std::vector<engine::Collider2D*> WordFoodParentController::GetWordFoodCollider2Ds() const {
  std::vector<engine::Collider2D*> colliders;
  for (const auto& food : wordFoodItemScriptList)
    if (food && food->boxCollider2D) colliders.push_back(food->boxCollider2D.get());
  return colliders;
}

}  // namespace ScenesScripts::WordSnakeScene::Controllers
