/*
 * Lays out the four wall boxes and the field picture from SnakeConfig during Awake, then serves
 * the wall colliders through Instance, where food placement reads them as obstacles. A wall that
 * is not assigned is skipped both in the layout and in the returned list.
 */
#include "games/snake/wall_bounds_controller.h"

#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/snake/snake_config.h"

namespace ScenesScripts::WordSnakeScene::Controllers {

using Data::SnakeConfig;

namespace {

void PlaceWall(engine::BoxCollider2D* wall, engine::Vec2 centre, engine::Vec2 size) {
  if (!wall) return;
  wall->transform()->SetPosition({centre.x, centre.y, 0});
  wall->SetSize(size);
  // The picture is optional; when present it gets the collider's size, so what is seen matches
  // what is hit.
  if (auto* picture = wall->GetComponent<engine::SpriteRenderer>()) picture->SetSize(size);
}

}  // namespace

void WallBoundsController::Awake() {
  Instance = this;
  SetWallWidthHeight();
}

void WallBoundsController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void WallBoundsController::SetWallWidthHeight() {
  if (wallParent) wallParent->SetSize({SnakeConfig::WallWidth, SnakeConfig::WallHeight});
  const float thick = SnakeConfig::WallThickness;
  // The top and bottom walls are long in x and thick in y; the left and right ones swap the two
  // sizes.
  PlaceWall(topWall.get(), {0, SnakeConfig::GetWallTop()}, {SnakeConfig::WallWidth, thick});
  PlaceWall(bottomWall.get(), {0, SnakeConfig::GetWallBottom()}, {SnakeConfig::WallWidth, thick});
  PlaceWall(leftWall.get(), {SnakeConfig::GetWallLeft(), 0}, {thick, SnakeConfig::WallHeight});
  PlaceWall(rightWall.get(), {SnakeConfig::GetWallRight(), 0}, {thick, SnakeConfig::WallHeight});
}

std::vector<engine::Collider2D*> WallBoundsController::GetWallCollider2Ds() const {
  std::vector<engine::Collider2D*> walls;
  for (const auto* wall : {&topWall, &bottomWall, &leftWall, &rightWall})
    if (*wall) walls.push_back(wall->get());
  return walls;
}

}  // namespace ScenesScripts::WordSnakeScene::Controllers
