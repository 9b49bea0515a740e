/*
 * Keeps one Box2D world in step with the scene: transforms are read into bodies, the world
 * advances, and the resulting poses are written back. Rigidbodies own bodies, while a collider
 * without one gets a static body of its own. A frame hook tracks time left over after the fixed
 * steps and uses it to blend drawn poses. Each rigidbody's last written pose tells the physics'
 * own writes from moves made by scripts, so whatever writes a transform here must record it there.
 * Contacts are queued during the step and trigger pairs recomputed after it; both reach handlers
 * only once poses are written.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/frame_hooks.h"
#include "engine/core/game_object.h"
#include "engine/core/main_loop.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/physics/physics2d.h"

namespace engine::physics_detail {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.f;
constexpr float kRadToDeg = 180.f / 3.14159265358979f;
// Per-axis tolerance below which a position counts as unmoved, so rounding on the way through a
// transform is not taken for a move.
constexpr float kPoseEpsilon = 1e-4f;

b2Vec2 B2(Vec2 v) { return {v.x, v.y}; }
Vec2 V2(b2Vec2 v) { return {v.x, v.y}; }

struct Pose {
  Vec2 position;
  float angle = 0;
};

// The solver aborts on non-finite input (its asserts are on): a broken transform reads
// as the origin instead.
float Finite(float v) { return std::isfinite(v) ? v : 0.f; }

// Angles read from a transform are signed, in (-180, 180], as Box2D keeps them: a tilt of
// -30 set by a script must come back from the body as -30, not as 330.
Pose ReadTransform(const Transform& t) {
  Vec2 p = t.position().xy();
  return {{Finite(p.x), Finite(p.y)}, DeltaAngle(0, Finite(t.rotation().eulerZ()))};
}

// Angles are compared by their shortest difference, so 359 and -1 degrees count as the same pose.
bool SamePose(Vec2 p, float angle, Vec2 q, float angle2) {
  return std::fabs(p.x - q.x) <= kPoseEpsilon && std::fabs(p.y - q.y) <= kPoseEpsilon &&
         std::fabs(DeltaAngle(angle, angle2)) <= 1e-3f;
}

// Only the 2D part is replaced: z is kept because it orders point queries, while the rotation
// becomes a pure turn about z.
void WriteTransform(Transform& t, Vec2 position, float angle) {
  t.SetPosition({position.x, position.y, t.position().z});
  t.SetRotation(Quaternion::EulerZ(angle));
}

b2BodyType ToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Dynamic: break;
  }
  return b2_dynamicBody;
}

// Holds either kind of Box2D shape for a placed shape, with no skin radius on boxes
// when used for exact geometric tests.
struct TempShape {
  b2PolygonShape box;
  b2CircleShape circle;
  const b2Shape* shape = nullptr;
  // `shape` points into this same object, so a copy would still refer to the original's members.
  // Use it in place and keep it alive as long as `shape` is used.
  TempShape(const PlacedShape& s, bool skin) {
    if (s.kind == ShapeKind::Circle) {
      circle.m_p = B2(s.center);
      circle.m_radius = s.radius;
      shape = &circle;
    } else {
      box.SetAsBox(s.halfSize.x, s.halfSize.y, B2(s.center), s.angle * kDegToRad);
      if (!skin) box.m_radius = 0;
      shape = &box;
    }
  }
};

// Searches from the collider's own object upwards, so the nearest active rigidbody wins. A
// disabled one is passed over and the search goes on to the parents.
Rigidbody2D* FindRigidbody(const Collider2D* c) {
  for (GameObject* o = c->gameObject(); o; o = o->parent())
    for (Rigidbody2D* rb : o->GetComponents<Rigidbody2D>())
      if (rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

template <class Handler, class F>
void SendTo(GameObject* target, const char* what, F&& call) {
  if (!target || target->IsDestroying() || !target->activeInHierarchy()) return;
  for (Handler* h : target->GetComponents<Handler>())
    SafeCall(what, target, [&] { call(*h); });
}

bool Live(const Ref<Collider2D>& c) { return c && !c->IsDestroying() && c->gameObject() && !c->gameObject()->IsDestroying(); }

class QueryCollector : public b2QueryCallback {
 public:
  std::vector<b2Fixture*> found;
  bool ReportFixture(b2Fixture* f) override {
    found.push_back(f);
    return true;
  }
};

}  // namespace

// Both shapes already carry their world centre and angle, hence the identity transforms.
bool ShapesOverlap(const PlacedShape& a, const PlacedShape& b) {
  TempShape sa(a, false), sb(b, false);
  b2Transform identity;
  identity.SetIdentity();
  return b2TestOverlap(sa.shape, 0, sb.shape, 0, identity, identity);
}

// The pointer is the one Build stores in the fixture's user data, so this holds for fixtures made
// there.
Collider2D* ColliderOf(const b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

World& World::Get() {
  static World* world = new World();  // never destroyed: objects may outlive statics
  return *world;
}

World::World() { world.SetContactListener(this); }

void World::InstallFrameHook() {
  // Called on every body and collider registration; a non-negative handle means the hook is
  // already in place.
  if (frameHook_ >= 0) return;
  FrameHook hook;
  hook.beforeUpdate = [this] {
    // Time is added here, taken off by each fixed step, and the rest drives the blend. With a
    // frame of 0.05 s and two steps of 0.02 s, 0.01 s remains and alpha becomes 0.5.
    accumulator_ += Time::deltaTime;
    // A primary press over the world (not over a screen item) goes to the collider under it.
    if (!Input::GetMouseButtonDown(0) || EventSystem::IsPointerOverGameObject()) return;
    const auto& toWorld = GetRenderHooks().screenToWorld;
    if (!toWorld) return;
    std::vector<Collider2D*> hits = OverlapPoint(toWorld(Input::mousePosition()));
    if (hits.empty()) return;
    SendTo<IMouseDownHandler2D>(hits.front()->gameObject(), "OnMouseDown",
                                [](IMouseDownHandler2D& h) { h.OnMouseDown(); });
  };
  hook.fixedUpdate = [this](double step) {
    accumulator_ -= step;
    Simulate(static_cast<float>(step));
  };
  hook.afterUpdate = [this] {
    // The clamp keeps alpha within 0 to 1, so poses are blended and never extrapolated. The
    // divisor cannot be zero, as Simulate stores only positive steps.
    accumulator_ = std::clamp(accumulator_, 0.0, static_cast<double>(lastStep_));
    Interpolate(static_cast<float>(accumulator_ / lastStep_));
  };
  frameHook_ = FrameHooks::Add(std::move(hook));
}

// ---- bodies ----

void World::AddBody(Rigidbody2D* rb) {
  InstallFrameHook();
  Transform& t = *rb->transform();
  Pose pose = ReadTransform(t);
  b2BodyDef def;
  def.type = ToB2(rb->bodyType_);
  def.position = B2(pose.position);
  def.angle = pose.angle * kDegToRad;
  def.linearVelocity = {Finite(rb->velocity_.x), Finite(rb->velocity_.y)};
  def.angularVelocity = Finite(rb->angularVelocity_ * kDegToRad);
  // body_ must be set before the two uses below: ApplySettings returns early without it, and Build
  // treats a rigidbody lacking a body as absent.
  rb->body_ = world.CreateBody(&def);
  rb->ApplySettings();
  // All three poses start equal, so the first sync sees no move and the first blend does not slide
  // in from an old place.
  rb->written_ = rb->previous_ = rb->current_ = {pose.position, pose.angle};
  bodies_.push_back(rb);
  // Colliders on this object and below now belong to it.
  for (Collider2D* c : std::vector<Collider2D*>(colliders_))
    if (c->gameObject()->IsChildOf(rb->gameObject())) Build(c, false);
}

void World::RemoveBody(Rigidbody2D* rb) {
  if (!rb->body_) return;
  // The velocities are saved before the body goes, so AddBody can restore them when the object is
  // enabled again.
  rb->velocity_ = V2(rb->body_->GetLinearVelocity());
  rb->angularVelocity_ = rb->body_->GetAngularVelocity() * kRadToDeg;
  std::vector<Collider2D*> orphans;
  for (Collider2D* c : colliders_)
    if (c->attached_ == rb) {
      // DestroyBody frees the fixtures too. Clearing the pointers stops Build from destroying them
      // a second time.
      c->fixture_ = nullptr;  // destroyed with the body
      c->attached_ = nullptr;
      orphans.push_back(c);
    }
  world.DestroyBody(rb->body_);
  rb->body_ = nullptr;
  std::erase(bodies_, rb);
  // Runs after body_ is cleared, so the orphans cannot attach to this body again. Each moves to
  // another usable rigidbody or gets its own static body.
  for (Collider2D* c : orphans) Build(c, true);
}

// ---- colliders ----

void World::AddCollider(Collider2D* c) {
  InstallFrameHook();
  // Every registration takes a fresh, larger id, which is what lets OverlapPoint put the most
  // recently added collider first among equal z values.
  c->id_ = nextId_++;
  colliders_.push_back(c);
  Build(c, true);
}

void World::RemoveCollider(Collider2D* c) {
  if (c->fixture_) c->fixture_->GetBody()->DestroyFixture(c->fixture_);
  c->fixture_ = nullptr;
  if (c->ownBody_) world.DestroyBody(c->ownBody_);
  c->ownBody_ = nullptr;
  c->attached_ = nullptr;
  std::erase(colliders_, c);
  // Pairs with this collider are forgotten without an exit event. If it is added again while still
  // overlapping, it has a new id and the pair is reported as entered anew.
  std::erase_if(triggerPairs_, [c](const auto& kv) { return kv.first.first == c->id_ || kv.first.second == c->id_; });
  c->id_ = 0;
}

void World::Build(Collider2D* c, bool force) {
  Rigidbody2D* rb = FindRigidbody(c);
  if (rb && !rb->body_) rb = nullptr;  // its OnEnable has not run yet
  // The fixture must change bodies when the rigidbody found differs from the attached one, or when
  // there is none and the static body has not been made yet.
  if (rb != c->attached_ || (!rb && !c->ownBody_)) {
    if (c->fixture_) c->fixture_->GetBody()->DestroyFixture(c->fixture_);
    c->fixture_ = nullptr;
    if (rb && c->ownBody_) {
      world.DestroyBody(c->ownBody_);
      c->ownBody_ = nullptr;
    }
    c->attached_ = rb;
    if (!rb) {
      Pose pose = ReadTransform(*c->transform());
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position = B2(pose.position);
      def.angle = pose.angle * kDegToRad;
      c->ownBody_ = world.CreateBody(&def);
    }
  }
  b2Body* body = rb ? rb->body_ : c->ownBody_;
  PlacedShape shape;
  // On the body's own object the two frames coincide, so scale and offset are enough. A child's
  // shape goes through world space into the body's frame: with no offset, a child at (5, 2) under
  // an unrotated body at (3, 2) gets centre (2, 0).
  if (!rb || rb->gameObject() == c->gameObject()) {
    shape = PlaceScaled(c->LocalShape(), c->offset_, *c->transform());
  } else {
    shape = ToFrame(PlaceInWorld(c->LocalShape(), c->offset_, *c->transform()), V2(body->GetPosition()),
                    body->GetAngle() * kRadToDeg);
  }
  // Remaking a fixture destroys its contacts, which would report an exit and a new enter for
  // colliders that never parted, so an unchanged shape is left alone.
  if (c->fixture_ && !force && NearlyEqual(shape, c->built_)) return;
  if (c->fixture_) body->DestroyFixture(c->fixture_);

  // CreateFixture clones the shape, so a temporary on the stack is enough.
  TempShape temp(shape, true);
  b2FixtureDef def;
  def.shape = temp.shape;
  def.isSensor = c->isTrigger_;
  def.density = c->density_;
  def.friction = c->friction_;
  def.restitution = c->bounciness_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(c);
  c->fixture_ = body->CreateFixture(&def);
  c->built_ = shape;
}

// ---- stepping ----

void World::SyncBody(Rigidbody2D* rb) {
  Pose pose = ReadTransform(*rb->transform());
  // The comparison is with the last written pose, not the body's: interpolation leaves the
  // transform behind the body, and comparing those two would take each blended frame for a
  // script's move.
  if (SamePose(pose.position, pose.angle, rb->written_.position, rb->written_.angle)) return;
  rb->body_->SetTransform(B2(pose.position), pose.angle * kDegToRad);
  rb->body_->SetAwake(true);
  // Resetting all three poses makes a teleport show at once instead of being blended across the
  // gap.
  rb->written_ = rb->previous_ = rb->current_ = {pose.position, pose.angle};
}

void World::SyncOwnBody(Collider2D* c) {
  Pose pose = ReadTransform(*c->transform());
  b2Body* b = c->ownBody_;
  // Nothing here writes a static body's pose back to the transform, so it can be compared directly
  // with the body.
  if (!SamePose(pose.position, pose.angle, V2(b->GetPosition()), b->GetAngle() * kRadToDeg))
    b->SetTransform(B2(pose.position), pose.angle * kDegToRad);
}

void World::SyncTransforms() {
  // Bodies go first because Build places child shapes relative to the body's current pose.
  for (Rigidbody2D* rb : bodies_) SyncBody(rb);
  for (Collider2D* c : std::vector<Collider2D*>(colliders_)) {
    Build(c, false);  // attachment, size, offset, scale or a child's pose changed
    if (c->ownBody_) SyncOwnBody(c);
  }
}

void World::WriteBack(Rigidbody2D* rb) {
  b2Body* b = rb->body_;
  Vec2 position = V2(b->GetPosition());
  float angle = b->GetAngle() * kRadToDeg;
  // With limits of -30 and 30, a body at 34 degrees is set back to 30. Its spin is zeroed only if
  // it points further out; spin leading back into the range is kept.
  if (rb->hasRotationLimits_ && (angle < rb->minRotation_ || angle > rb->maxRotation_)) {
    const float spin = b->GetAngularVelocity();
    if ((angle > rb->maxRotation_ && spin > 0) || (angle < rb->minRotation_ && spin < 0)) b->SetAngularVelocity(0);
    angle = std::clamp(angle, rb->minRotation_, rb->maxRotation_);
    b->SetTransform(b->GetPosition(), angle * kDegToRad);
  }
  unsigned frozen = rb->constraints_;
  // current_ still holds the pose of the previous step here, so a frozen axis returns to it. This
  // has to come before the poses are shifted below.
  if (frozen & RigidbodyConstraints2D::FreezePositionX) position.x = rb->current_.position.x;
  if (frozen & RigidbodyConstraints2D::FreezePositionY) position.y = rb->current_.position.y;
  if (rb->hasMoveTarget_) {
    position = rb->moveTarget_;
    // The velocity set in Simulate served only to reach the target; without this the body would
    // coast on in the next step.
    b->SetLinearVelocity(b2Vec2_zero);
    rb->hasMoveTarget_ = false;
  }
  if (frozen & RigidbodyConstraints2D::FreezePosition) b->SetTransform(B2(position), b->GetAngle());
  rb->previous_ = rb->current_;
  rb->current_ = {position, angle};
  if (SamePose(position, angle, rb->written_.position, rb->written_.angle)) return;
  WriteTransform(*rb->transform(), position, angle);
  rb->written_ = rb->current_;
}

void World::Simulate(float seconds) {
  // Written as a negation so that NaN is rejected along with zero and negative steps.
  if (!(seconds > 0)) return;
  lastStep_ = seconds;
  SyncTransforms();
  for (Rigidbody2D* rb : bodies_) {
    b2Body* b = rb->body_;
    // The velocity is chosen to cover the distance in exactly one step: from x = 1 to 1.5 in 0.02
    // s it is 25 units per second.
    if (rb->hasMoveTarget_)
      b->SetLinearVelocity(B2((rb->moveTarget_ - V2(b->GetPosition())) / seconds));
    b2Vec2 v = b->GetLinearVelocity();
    if (rb->constraints_ & RigidbodyConstraints2D::FreezePositionX) v.x = 0;
    if (rb->constraints_ & RigidbodyConstraints2D::FreezePositionY) v.y = 0;
    b->SetLinearVelocity(v);
  }
  world.Step(seconds, 8, 3);
  for (Rigidbody2D* rb : std::vector<Rigidbody2D*>(bodies_))
    if (rb->bodyType_ != RigidbodyType2D::Static) WriteBack(rb);

  std::map<PairKey, TriggerPair> pairs;
  FindTriggerPairs(pairs);
  // The queue is emptied before any handler runs. Contacts that end because a handler removes a
  // collider are queued for the next step instead of growing the list being walked.
  DeliverEvents(std::exchange(collisions_, {}), std::move(pairs));
}

void World::Interpolate(float alpha) {
  for (Rigidbody2D* rb : bodies_) {
    if (rb->interpolation != RigidbodyInterpolation2D::Interpolate ||
        rb->bodyType_ == RigidbodyType2D::Static)
      continue;
    Pose shown = ReadTransform(*rb->transform());
    // A script moved it since the step: its pose wins (synced at the next step).
    if (!SamePose(shown.position, shown.angle, rb->written_.position, rb->written_.angle)) continue;
    Vec2 position = Vec2::Lerp(rb->previous_.position, rb->current_.position, alpha);
    // Turns the short way round: from 170 to -170 degrees the difference is 20, so half way gives
    // 180, not 0.
    float angle = rb->previous_.angle + DeltaAngle(rb->previous_.angle, rb->current_.angle) * alpha;
    if (SamePose(position, angle, shown.position, shown.angle)) continue;
    WriteTransform(*rb->transform(), position, angle);
    // Recording the blended pose keeps the next SyncBody from reading it as a teleport.
    rb->written_ = {position, angle};
  }
}

// ---- events ----

void World::BeginContact(b2Contact* contact) { QueueContact(contact, true); }
void World::EndContact(b2Contact* contact) { QueueContact(contact, false); }

// Runs inside the solver: only records.
void World::QueueContact(b2Contact* contact, bool enter) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  // Pairs with a sensor are left to FindTriggerPairs, so they never produce collision events.
  if (fa->IsSensor() || fb->IsSensor()) return;
  CollisionEvent e;
  e.a = ColliderOf(fa);
  e.b = ColliderOf(fb);
  e.enter = enter;
  if (enter) {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    if (contact->GetManifold()->pointCount > 0) e.point = V2(manifold.points[0]);
    e.relativeVelocity = V2(fb->GetBody()->GetLinearVelocity() - fa->GetBody()->GetLinearVelocity());
  }
  collisions_.push_back(e);
}

void World::FindTriggerPairs(std::map<PairKey, TriggerPair>& out) {
  QueryCollector query;
  for (Collider2D* c : colliders_) {
    if (!c->isTrigger_ || !c->fixture_) continue;
    b2Fixture* self = c->fixture_;
    query.found.clear();
    // The tree query compares bounding boxes only and may return shapes that do not touch; the
    // exact test below decides.
    world.QueryAABB(&query, self->GetAABB(0));
    for (b2Fixture* f : query.found) {
      Collider2D* other = ColliderOf(f);
      if (other == c || f->GetBody() == self->GetBody()) continue;
      if (!c->attached_ && !other->attached_) continue;
      if (!b2TestOverlap(self->GetShape(), 0, f->GetShape(), 0, self->GetBody()->GetTransform(),
                         f->GetBody()->GetTransform()))
        continue;
      // The smaller id comes first, so two triggers that find each other share one entry: ids 7
      // and 3 give (3, 7) both times, and the second emplace does nothing.
      PairKey key = std::minmax(c->id_, other->id_);
      if (key.first == c->id_)
        out.emplace(key, TriggerPair{c, other});
      else
        out.emplace(key, TriggerPair{other, c});
    }
  }
}

void World::DeliverEvents(std::vector<CollisionEvent> collisions, std::map<PairKey, TriggerPair> pairs) {
  // The collider's own object hears the event first, then the rigidbody's object if that is a
  // different one.
  auto targetsOf = [](Collider2D* c) {
    std::vector<GameObject*> targets{c->gameObject()};
    if (Rigidbody2D* rb = c->attachedRigidbody(); rb && rb->gameObject() != c->gameObject())
      targets.push_back(rb->gameObject());
    return targets;
  };
  auto collide = [&](const Ref<Collider2D>& self, const Ref<Collider2D>& other, const CollisionEvent& e,
                     bool selfIsA) {
    if (!Live(self) || !Live(other) || !self->fixture_ || !other->fixture_) return;
    // The stored velocity is b relative to a. If a moves at 3 and b at 1, a's side is told -2 and
    // b's side 2.
    Collision2D info{other.get(), self.get(), other->attachedRigidbody(), e.point,
                     selfIsA ? e.relativeVelocity : -e.relativeVelocity};
    for (GameObject* target : targetsOf(self.get())) {
      SendTo<ICollisionHandler2D>(target, "OnCollision2D", [&](ICollisionHandler2D& h) {
        if (!Live(self) || !Live(other)) return;
        e.enter ? h.OnCollisionEnter2D(info) : h.OnCollisionExit2D(info);
      });
    }
  };
  for (const CollisionEvent& e : collisions) {
    collide(e.a, e.b, e, true);
    collide(e.b, e.a, e, false);
  }

  auto trigger = [&](const Ref<Collider2D>& self, const Ref<Collider2D>& other, bool enter) {
    if (!Live(self) || !Live(other) || !self->fixture_ || !other->fixture_) return;
    for (GameObject* target : targetsOf(self.get())) {
      SendTo<ITriggerHandler2D>(target, "OnTrigger2D", [&](ITriggerHandler2D& h) {
        if (!Live(self) || !Live(other)) return;  // an earlier handler destroyed one side
        enter ? h.OnTriggerEnter2D(*other) : h.OnTriggerExit2D(*other);
      });
    }
  };
  std::vector<TriggerPair> entered, exited;
  for (const auto& [key, pair] : pairs)
    if (!triggerPairs_.contains(key)) entered.push_back(pair);
  for (const auto& [key, pair] : triggerPairs_)
    if (!pairs.contains(key)) exited.push_back(pair);
  // The new set is stored before delivery because handlers may remove colliders, which erases from
  // triggerPairs_. The loops below walk separate lists, and exits go out before enters.
  triggerPairs_ = std::move(pairs);
  for (const TriggerPair& p : exited) {
    trigger(p.a, p.b, false);
    trigger(p.b, p.a, false);
  }
  for (const TriggerPair& p : entered) {
    trigger(p.a, p.b, true);
    trigger(p.b, p.a, true);
  }
}

// ---- queries ----

std::vector<Collider2D*> World::OverlapPoint(Vec2 p) {
  SyncTransforms();
  QueryCollector query;
  // A tiny box around the point picks candidates; TestPoint then checks the real shape.
  b2AABB box;
  box.lowerBound = B2(p) - b2Vec2(1e-3f, 1e-3f);
  box.upperBound = B2(p) + b2Vec2(1e-3f, 1e-3f);
  world.QueryAABB(&query, box);
  std::vector<Collider2D*> hits;
  for (b2Fixture* f : query.found)
    if (f->TestPoint(B2(p))) hits.push_back(ColliderOf(f));
  std::sort(hits.begin(), hits.end(), [](Collider2D* a, Collider2D* b) {
    float za = a->transform()->position().z, zb = b->transform()->position().z;
    // Smaller z comes first, and on equal z the larger id, meaning the later registration.
    return za != zb ? za < zb : a->id_ > b->id_;
  });
  return hits;
}

std::vector<Collider2D*> World::OverlapCollider(const Collider2D& c) {
  SyncTransforms();
  // The shape is taken from the transform rather than from a fixture, so the collider asked about
  // need not have one.
  PlacedShape shape = PlaceInWorld(c.LocalShape(), c.offset_, *c.transform());
  Rect r = Bounds(shape);
  b2AABB box;
  box.lowerBound = {r.xMin(), r.yMin()};
  box.upperBound = {r.xMax(), r.yMax()};
  QueryCollector query;
  world.QueryAABB(&query, box);
  TempShape temp(shape, false);
  b2Transform identity;
  identity.SetIdentity();
  std::vector<Collider2D*> hits;
  for (b2Fixture* f : query.found) {
    Collider2D* other = ColliderOf(f);
    if (other == &c) continue;
    if (b2TestOverlap(temp.shape, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform()))
      hits.push_back(other);
  }
  // Sorting by id gives registration order, independent of how the tree returned its results.
  std::sort(hits.begin(), hits.end(), [](Collider2D* a, Collider2D* b) { return a->id_ < b->id_; });
  return hits;
}

}  // namespace engine::physics_detail

namespace engine::Physics2D {

using physics_detail::World;

Vec2 gravity() {
  b2Vec2 g = World::Get().world.GetGravity();
  return {g.x, g.y};
}
void SetGravity(Vec2 g) { World::Get().world.SetGravity({g.x, g.y}); }
void Simulate(float seconds) { World::Get().Simulate(seconds); }
void SyncTransforms() { World::Get().SyncTransforms(); }
std::vector<Collider2D*> OverlapPointAll(Vec2 p) { return World::Get().OverlapPoint(p); }
Collider2D* OverlapPoint(Vec2 p) {
  auto hits = World::Get().OverlapPoint(p);
  return hits.empty() ? nullptr : hits.front();
}
std::vector<Collider2D*> OverlapCollider(const Collider2D& c) { return World::Get().OverlapCollider(c); }

}  // namespace engine::Physics2D
