#pragma once
// The 2D physics world (one per process, Box2D underneath). It steps at the engine's
// fixed rate on the scaled clock, so a time scale of 0 freezes it, and delivers trigger
// and collision events to the colliders' objects after each step.
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider2D;

namespace Physics2D {

Vec2 gravity();
void SetGravity(Vec2 gravity);

// One step of `seconds`: moved transforms are synced in, the world steps, bodies'
// poses go out to their transforms, then events are delivered. The main loop calls it
// at the fixed rate; tests may call it directly.
void Simulate(float seconds);
// Brings every body and shape to its object's current transform now (after a script
// moved or resized things and wants to query before the next step).
void SyncTransforms();

// Colliders containing the point, nearest to the camera first (smallest z), then the
// most recently enabled. Disabled and inactive colliders are not found.
std::vector<Collider2D*> OverlapPointAll(Vec2 worldPoint);
Collider2D* OverlapPoint(Vec2 worldPoint);
// Colliders whose shapes overlap `collider`'s (itself excluded).
std::vector<Collider2D*> OverlapCollider(const Collider2D& collider);

}  // namespace Physics2D
}  // namespace engine
