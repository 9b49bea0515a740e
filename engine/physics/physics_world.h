#pragma once
// Internal: the Box2D world behind Physics2D, Rigidbody2D and the colliders. Only the
// physics folder includes this (it pulls in Box2D).
#include <box2d/box2d.h>

#include <map>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_events.h"
#include "engine/physics/rigidbody2d.h"

namespace engine::physics_detail {

struct World : b2ContactListener {
  static World& Get();

  // Bodies and shapes.
  void AddBody(Rigidbody2D* rb);
  void RemoveBody(Rigidbody2D* rb);
  void AddCollider(Collider2D* c);
  void RemoveCollider(Collider2D* c);
  // Puts the collider's fixture on the right body with its current shape; `force`
  // remakes it even when the shape is unchanged (material or trigger flag changed).
  void Build(Collider2D* c, bool force);

  void SyncTransforms();
  void Teleport(Rigidbody2D* rb) { SyncBody(rb); }
  void Simulate(float seconds);
  void Interpolate(float alpha);

  std::vector<Collider2D*> OverlapPoint(Vec2 p);
  std::vector<Collider2D*> OverlapCollider(const Collider2D& c);

  b2World world{b2Vec2(0, -9.81f)};

 private:
  World();
  struct CollisionEvent {
    Ref<Collider2D> a, b;
    bool enter = true;
    Vec2 point, relativeVelocity;  // of b relative to a
  };
  struct TriggerPair {
    Ref<Collider2D> a, b;
  };
  using PairKey = std::pair<unsigned, unsigned>;

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void QueueContact(b2Contact* contact, bool enter);

  void SyncBody(Rigidbody2D* rb);
  void SyncOwnBody(Collider2D* c);
  void WriteBack(Rigidbody2D* rb);
  void FindTriggerPairs(std::map<PairKey, TriggerPair>& out);
  void DeliverEvents(std::vector<CollisionEvent> collisions, std::map<PairKey, TriggerPair> pairs);
  void InstallFrameHook();

  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::vector<CollisionEvent> collisions_;
  std::map<PairKey, TriggerPair> triggerPairs_;
  unsigned nextId_ = 1;
  int frameHook_ = -1;
  double accumulator_ = 0;  // scaled time not yet simulated, for interpolation
  float lastStep_ = 0.02f;
};

Collider2D* ColliderOf(const b2Fixture* f);
// Exact overlap of two world-space shapes (no contact skin).
bool ShapesOverlap(const PlacedShape& a, const PlacedShape& b);

}  // namespace engine::physics_detail
