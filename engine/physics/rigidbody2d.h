#pragma once
// Rigidbody2D: puts its object (and the colliders on it and its children) under the
// 2D physics. Dynamic bodies move by forces and contacts and write their pose to the
// transform after every fixed step (interpolated to the rendered frame); kinematic
// ones move by their velocity or by their transform; static ones stay. A transform
// moved by a script teleports the body at the next step (or at SyncTransforms()).
#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class RigidbodyInterpolation2D { None, Interpolate };
enum class ForceMode2D { Force, Impulse };

// Bit flags, combined with |.
struct RigidbodyConstraints2D {
  enum : unsigned {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezeRotation = 4,
    FreezePosition = FreezePositionX | FreezePositionY,
    FreezeAll = FreezePosition | FreezeRotation,
  };
};

namespace physics_detail {
struct World;
}

class Rigidbody2D : public Component {
 public:
  RigidbodyInterpolation2D interpolation = RigidbodyInterpolation2D::Interpolate;

  RigidbodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D type);
  bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  unsigned constraints() const { return constraints_; }
  void SetConstraints(unsigned constraints);
  bool freezeRotation() const { return constraints_ & RigidbodyConstraints2D::FreezeRotation; }
  void SetFreezeRotation(bool freeze);
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);

  Vec2 velocity() const;
  void SetVelocity(Vec2 v);
  float angularVelocity() const;  // degrees per second
  void SetAngularVelocity(float degreesPerSecond);
  float mass() const;             // from the colliders' density and area

  // The body's pose in the simulation (not interpolated). Setting it moves the object
  // there at once (a teleport: velocities are kept).
  Vec2 position() const;
  void SetPosition(Vec2 position);
  float rotation() const;  // degrees
  void SetRotation(float degrees);
  // Kinematic motion: arrives at the pose by the end of the next step.
  void MovePosition(Vec2 position);
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  // Keeps the body's angle within [minDegrees, maxDegrees] after every step, stopping
  // spin that would carry it further, so no drawn frame shows it past a limit.
  void SetRotationLimits(float minDegrees, float maxDegrees);
  bool IsAwake() const;
  void WakeUp();
  void Sleep();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend struct physics_detail::World;
  struct Pose {
    Vec2 position;
    float angle = 0;  // degrees
  };
  void ApplySettings();

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  float gravityScale_ = 1;
  unsigned constraints_ = RigidbodyConstraints2D::None;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  // Kept while the body is off the world, so setters work at any time.
  Vec2 velocity_;
  float angularVelocity_ = 0;

  b2Body* body_ = nullptr;
  Pose written_;   // what the physics last wrote to (or read from) the transform
  Pose previous_;  // pose before the last step, for interpolation
  Pose current_;   // pose after the last step
  bool hasRotationLimits_ = false;
  float minRotation_ = 0, maxRotation_ = 0;
  bool hasMoveTarget_ = false;
  Vec2 moveTarget_;
};

}  // namespace engine
