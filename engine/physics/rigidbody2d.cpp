/*
 * Forwards a component's settings and motion to its Box2D body, which exists only between OnEnable
 * and OnDisable. Setters store their value first and pass it on if there is a body, so they also
 * work while it is disabled, and the stored values are applied when the world creates the body.
 */
#include "engine/physics/rigidbody2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;
constexpr float kRadToDeg = 180.f / 3.14159265358979f;
}  // namespace

using physics_detail::World;

void Rigidbody2D::OnEnable() { World::Get().AddBody(this); }
void Rigidbody2D::OnDisable() { World::Get().RemoveBody(this); }

void Rigidbody2D::ApplySettings() {
  // Without a body there is nothing to do: AddBody calls this again right after creating one.
  if (!body_) return;
  switch (bodyType_) {
    case RigidbodyType2D::Dynamic: body_->SetType(b2_dynamicBody); break;
    case RigidbodyType2D::Kinematic: body_->SetType(b2_kinematicBody); break;
    case RigidbodyType2D::Static: body_->SetType(b2_staticBody); break;
  }
  body_->SetGravityScale(gravityScale_);
  body_->SetFixedRotation(constraints_ & RigidbodyConstraints2D::FreezeRotation);
  body_->SetLinearDamping(drag_);
  body_->SetAngularDamping(angularDrag_);
  // A sleeping body is skipped by the solver, so it would not respond to new gravity or a new type
  // until something woke it.
  body_->SetAwake(true);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  bodyType_ = type;
  ApplySettings();
}
void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  ApplySettings();
}
void Rigidbody2D::SetConstraints(unsigned constraints) {
  constraints_ = constraints;
  ApplySettings();
}
void Rigidbody2D::SetFreezeRotation(bool freeze) {
  // Only the rotation bit changes: constraints of 3 become 7 when frozen and 3 again when
  // released.
  SetConstraints(freeze ? constraints_ | RigidbodyConstraints2D::FreezeRotation
                        : constraints_ & ~unsigned{RigidbodyConstraints2D::FreezeRotation});
}
void Rigidbody2D::SetDrag(float drag) {
  drag_ = std::isfinite(drag) ? std::max(drag, 0.f) : 0.f;  // the solver rejects negative damping
  ApplySettings();
}
void Rigidbody2D::SetAngularDrag(float drag) {
  angularDrag_ = std::isfinite(drag) ? std::max(drag, 0.f) : 0.f;
  ApplySettings();
}

Vec2 Rigidbody2D::velocity() const {
  // While a body exists it holds the true value and velocity_ may be stale; RemoveBody copies the
  // value back.
  return body_ ? Vec2(body_->GetLinearVelocity().x, body_->GetLinearVelocity().y) : velocity_;
}
void Rigidbody2D::SetVelocity(Vec2 v) {
  if (!std::isfinite(v.x) || !std::isfinite(v.y)) v = {};
  velocity_ = v;
  if (body_) body_->SetLinearVelocity({v.x, v.y});
}
float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}
float Rigidbody2D::mass() const { return body_ ? body_->GetMass() : 0; }

// With a body this is the pose after the last step, which can be ahead of the interpolated
// transform.
Vec2 Rigidbody2D::position() const { return body_ ? current_.position : written_.position; }
float Rigidbody2D::rotation() const { return body_ ? current_.angle : written_.angle; }

void Rigidbody2D::SetPosition(Vec2 p) {
  Transform* t = transform();
  t->SetPosition({p.x, p.y, t->position().z});
  if (body_) World::Get().Teleport(this);
}

void Rigidbody2D::SetRotation(float degrees) {
  transform()->SetRotation(Quaternion::EulerZ(degrees));
  if (body_) World::Get().Teleport(this);
}

void Rigidbody2D::SetRotationLimits(float minDegrees, float maxDegrees) {
  hasRotationLimits_ = true;
  // The limits may be given in either order: (30, -30) is kept as -30 to 30.
  minRotation_ = std::min(minDegrees, maxDegrees);
  maxRotation_ = std::max(minDegrees, maxDegrees);
}

void Rigidbody2D::MovePosition(Vec2 position) {
  // Only stores the target. The next step uses it up, and a later call before then replaces it.
  hasMoveTarget_ = true;
  moveTarget_ = position;
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  // A push on a disabled rigidbody is dropped, not saved. For a dynamic body of mass 2, an impulse
  // of 4 adds 2 units per second at once, while a force of 4 adds 0.04 over a 0.02 s step.
  if (!body_) return;
  if (mode == ForceMode2D::Impulse)
    body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
  else
    body_->ApplyForceToCenter({force.x, force.y}, true);
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }
void Rigidbody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}
void Rigidbody2D::Sleep() {
  if (body_) body_->SetAwake(false);
}

}  // namespace engine
