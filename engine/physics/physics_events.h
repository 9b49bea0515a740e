#pragma once
// What the physics tells components of a collider's object. Events are delivered after
// the physics step that produced them, never from inside the solver, so handlers may
// create, move, deactivate or destroy objects freely.
#include "engine/core/math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// A solid contact. As in the classic engine model, `collider` is the other object's
// collider and `otherCollider` the receiver's own.
struct Collision2D {
  Collider2D* collider = nullptr;
  Collider2D* otherCollider = nullptr;
  Rigidbody2D* rigidbody = nullptr;  // the other side's body, if any
  Vec2 point;                        // a contact point in world space
  Vec2 relativeVelocity;             // other minus own, at the start of the contact
};

// A trigger pair is reported when at least one of the two colliders has a rigidbody
// (of any type); colliders on the same rigidbody never report each other.
class ITriggerHandler2D {
 public:
  virtual ~ITriggerHandler2D() = default;
  virtual void OnTriggerEnter2D(Collider2D& other) {}
  virtual void OnTriggerExit2D(Collider2D& other) {}
};

class ICollisionHandler2D {
 public:
  virtual ~ICollisionHandler2D() = default;
  virtual void OnCollisionEnter2D(const Collision2D& collision) {}
  virtual void OnCollisionExit2D(const Collision2D& collision) {}
};

// A primary-pointer press in the world (through the world camera) on this object's
// collider, when no screen item is under the pointer.
class IMouseDownHandler2D {
 public:
  virtual ~IMouseDownHandler2D() = default;
  virtual void OnMouseDown() = 0;
};

}  // namespace engine
