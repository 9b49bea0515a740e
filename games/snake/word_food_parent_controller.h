#pragma once
// The foods on the field, from the pool "WordFoodPrefab". A food is tried at up to 100
// random spots and placed at the first that touches no other food, wall or snake part;
// one that finds none goes back to the pool and its word is reported as not placed.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "words/public_word_data.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

namespace ItemScripts::WordSnake {
class WordFoodItemScript;
}

namespace ScenesScripts::WordSnakeScene::Controllers {

class WordFoodParentController : public engine::Component {
 public:
  static inline WordFoodParentController* Instance = nullptr;
  static constexpr int MaxAttempts = 100;

  std::vector<engine::Ref<ItemScripts::WordSnake::WordFoodItemScript>> wordFoodItemScriptList;
  engine::Ref<engine::Transform> wordFoodParentTransform;

  // One food per word, in order; returns the words that found no place.
  Public::PublicWordDataVector CreateWordFood(const Public::PublicWordDataVector& wordDataList);
  // False when no free spot was found.
  bool SpawnWordFood(const Public::PublicWordDataPtr& wordData);
  void RemoveWordFood(ItemScripts::WordSnake::WordFoodItemScript* food);
  std::vector<engine::Collider2D*> GetWordFoodCollider2Ds() const;

  void Awake() override { Instance = this; }
  void OnDestroy() override;

 private:
  // Every collider a food must keep clear of: the other foods, the walls, the snake.
  std::vector<engine::Collider2D*> Obstacles(const ItemScripts::WordSnake::WordFoodItemScript* food) const;
};

}  // namespace ScenesScripts::WordSnakeScene::Controllers
