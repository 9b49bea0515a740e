#pragma once
// Overlap tests of 2D colliders by their bounding boxes (touching counts).
#include <vector>

namespace engine {
class Collider2D;
}

namespace Tools {

struct CollisionUtils {
  // False for an absent collider or an absent or empty list; absent entries are skipped.
  static bool IsCollidingWithAny2D(const engine::Collider2D* collider,
                                   const std::vector<engine::Collider2D*>* colliders);
  static bool IsCollidingWithAny2D(const engine::Collider2D* collider,
                                   const std::vector<engine::Collider2D*>& colliders) {
    return IsCollidingWithAny2D(collider, &colliders);
  }
};

}  // namespace Tools
