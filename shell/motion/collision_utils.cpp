/*
 * Tests one collider's bounding box against a list and stops at the first hit; the colliders' real
 * shapes are not compared.
 */
#include "shell/motion/collision_utils.h"

#include <cmath>

#include "engine/physics/collider2d.h"

namespace Tools {
namespace {

// Boxes meet when their centres are no farther apart than half the summed sizes on both axes:
// widths 4 and 2 touch at a distance of 3.
bool BoundsTouch(const engine::Rect& a, const engine::Rect& b) {
  const engine::Vec2 ca = a.center(), cb = b.center();
  // The boxes are flat, so the depth axis always overlaps.
  return std::fabs(ca.x - cb.x) <= (a.width + b.width) / 2 && std::fabs(ca.y - cb.y) <= (a.height + b.height) / 2;
}

}  // namespace

bool CollisionUtils::IsCollidingWithAny2D(const engine::Collider2D* collider,
                                          const std::vector<engine::Collider2D*>* colliders) {
  if (!collider || !colliders || colliders->empty()) return false;
  const engine::Rect own = collider->bounds();
  for (const engine::Collider2D* other : *colliders) {
    if (other && BoundsTouch(own, other->bounds())) return true;
  }
  return false;
}

}  // namespace Tools
