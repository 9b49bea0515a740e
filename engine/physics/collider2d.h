#pragma once
// 2D colliders. A collider belongs to the nearest enabled Rigidbody2D on its object or
// an ancestor; without one it is a static collider that follows its own transform.
// Size, radius, offset and the trigger flag may change at any time; the physics shape
// follows at once. Sizes are in world units (metres) scaled by the object's scale.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/shape2d.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;
namespace physics_detail {
struct World;
}

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  float density() const { return density_; }
  void SetDensity(float density);
  float friction() const { return friction_; }
  void SetFriction(float friction);
  float bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);

  Rigidbody2D* attachedRigidbody() const;
  // World-space axis-aligned bounds of the shape, from the transform as it is now.
  Rect bounds() const;
  bool OverlapPoint(Vec2 worldPoint) const;
  // The two shapes overlap now (geometry only: either may be a trigger, static or off
  // the simulation), from the transforms as they are now.
  bool IsTouching(const Collider2D& other) const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The shape in the collider object's own space, before its scale.
  virtual physics_detail::ShapeSpec LocalShape() const = 0;
  void ShapeChanged();

 private:
  friend struct physics_detail::World;
  bool isTrigger_ = false;
  Vec2 offset_;
  float density_ = 1;
  float friction_ = 0.4f;
  float bounciness_ = 0;

  Rigidbody2D* attached_ = nullptr;  // body the fixture is on (null: own static body)
  b2Body* ownBody_ = nullptr;        // static body of a collider without a rigidbody
  b2Fixture* fixture_ = nullptr;
  physics_detail::PlacedShape built_;  // body-frame shape the fixture was made from
  unsigned id_ = 0;                  // stable order for pairs and queries
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);

 protected:
  physics_detail::ShapeSpec LocalShape() const override;

 private:
  Vec2 size_{1, 1};
};

class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  physics_detail::ShapeSpec LocalShape() const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
