#pragma once
// Pool templates of the snake's field: the head, a body part and a food.
namespace ScenesScripts::WordSnakeScene {

// World size of one food card, and its canvas size (canvas units per world unit: 100).
inline constexpr float kFoodWidth = 3.4f;
inline constexpr float kFoodHeight = 2.6f;
// World size of the head's picture.
inline constexpr float kSnakeHeadSize = 1.1f;

// Adds (or refreshes) the three pools on the process's pool manager.
void RegisterWordSnakePools();

}  // namespace ScenesScripts::WordSnakeScene
