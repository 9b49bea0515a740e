/*
 * Holds collider settings and keeps the physics shape in step with them. Enabling a collider
 * registers it with the World, and disabling it takes it out again. Setters store the value first
 * and then call ShapeChanged, because the rebuild reads the fields. The geometric queries work
 * from LocalShape and the transform, not from the fixture.
 */
#include "engine/physics/collider2d.h"

#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"

namespace engine {

using physics_detail::World;

Collider2D::~Collider2D() {
  // A non-zero id_ means the World still lists this collider; after RemoveCollider it is 0, so the
  // removal isn't repeated.
  if (id_) World::Get().RemoveCollider(this);
}

void Collider2D::OnEnable() { World::Get().AddCollider(this); }
void Collider2D::OnDisable() { World::Get().RemoveCollider(this); }

// The rebuild is forced because friction, density, bounciness and the trigger flag aren't part of
// the shape comparison in Build.
void Collider2D::ShapeChanged() {
  if (id_) World::Get().Build(this, true);
}

void Collider2D::SetIsTrigger(bool trigger) {
  isTrigger_ = trigger;
  ShapeChanged();
}
void Collider2D::SetOffset(Vec2 offset) {
  offset_ = offset;
  ShapeChanged();
}
void Collider2D::SetDensity(float density) {
  density_ = density;
  ShapeChanged();
}
void Collider2D::SetFriction(float friction) {
  friction_ = friction;
  ShapeChanged();
}
void Collider2D::SetBounciness(float bounciness) {
  bounciness_ = bounciness;
  ShapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return attached_; }

Rect Collider2D::bounds() const {
  return physics_detail::Bounds(physics_detail::PlaceInWorld(LocalShape(), offset_, *transform()));
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
  return physics_detail::Contains(physics_detail::PlaceInWorld(LocalShape(), offset_, *transform()),
                                  worldPoint);
}

bool Collider2D::IsTouching(const Collider2D& other) const {
  return physics_detail::ShapesOverlap(
      physics_detail::PlaceInWorld(LocalShape(), offset_, *transform()),
      physics_detail::PlaceInWorld(other.LocalShape(), other.offset_, *other.transform()));
}

void BoxCollider2D::SetSize(Vec2 size) {
  size_ = size;
  ShapeChanged();
}

physics_detail::ShapeSpec BoxCollider2D::LocalShape() const {
  // Box shapes hold half extents: size (1, 1) becomes (0.5, 0.5).
  return {physics_detail::ShapeKind::Box, {}, size_ / 2, 0};
}

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

physics_detail::ShapeSpec CircleCollider2D::LocalShape() const {
  return {physics_detail::ShapeKind::Circle, {}, {}, radius_};
}

}  // namespace engine
