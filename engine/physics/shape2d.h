#pragma once
// Plain geometry of collider shapes, independent of the physics engine.
#include "engine/core/math.h"

namespace engine {
class Transform;
}

namespace engine::physics_detail {

enum class ShapeKind { Box, Circle };

// A shape in its object's own space, before scale.
struct ShapeSpec {
  ShapeKind kind = ShapeKind::Box;
  Vec2 center;
  Vec2 halfSize;     // box
  float radius = 0;  // circle
};

// A shape placed in some frame (world or a body's): centre, angle and scaled size.
struct PlacedShape {
  ShapeKind kind = ShapeKind::Box;
  Vec2 center;
  float angle = 0;  // degrees
  Vec2 halfSize;
  float radius = 0;
};

// Shapes smaller than this are grown to it: the solver rejects degenerate shapes.
constexpr float kMinShapeExtent = 0.005f;

PlacedShape PlaceInWorld(const ShapeSpec& spec, Vec2 offset, const Transform& transform);
// The same shape in the object's own frame with scale applied but no pose.
PlacedShape PlaceScaled(const ShapeSpec& spec, Vec2 offset, const Transform& transform);
// `world` seen from a frame at `origin` turned by `angleDeg`.
PlacedShape ToFrame(const PlacedShape& world, Vec2 origin, float angleDeg);

Rect Bounds(const PlacedShape& shape);
bool Contains(const PlacedShape& shape, Vec2 point);
bool NearlyEqual(const PlacedShape& a, const PlacedShape& b);

Vec2 Rotate(Vec2 v, float degrees);
float DeltaAngle(float fromDeg, float toDeg);  // in (-180, 180]

}  // namespace engine::physics_detail
