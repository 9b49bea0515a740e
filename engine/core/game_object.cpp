/*
 * Maintains the tree of GameObjects and drives the lifecycle of their components. A new component
 * goes through World::Register, which lists it for updates and calls Activate: Awake, OnEnable,
 * then a place in the queue that RunStarts empties. The update passes call only started, active
 * components. Changes of activity or parent run down the tree through RefreshActiveInHierarchy.
 * Destroy only marks and queues; ProcessDestroys makes the last callbacks and deletes. Callbacks
 * may change the tree and the lists meanwhile, hence the index loops, snapshots and bounded
 * rounds.
 */
#include "engine/core/game_object.h"

#include <algorithm>
#include <string>

#include "engine/core/canvas.h"
#include "engine/core/dirty.h"
#include "engine/core/log.h"
#include "engine/core/rect_transform.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {

using detail::World;
using namespace detail;  // traits

// ---- GameObject ----

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  return World::NewObject(std::move(name), parent, false);
}

GameObject* GameObject::CreateUI(std::string name, GameObject* parent) {
  return World::NewObject(std::move(name), parent, true);
}

GameObject* World::NewObject(std::string name, GameObject* parent, bool ui) {
  World& w = Get();
  // A destroying parent would take the new object with it, so the object becomes a root instead.
  if (parent && parent->IsDestroying()) parent = nullptr;
  auto* obj = new GameObject(std::move(name));
  obj->parent_ = parent;
  if (parent) {
    parent->children_.push_back(obj);
    // Copied directly, as there are no components to notify yet. It must be set before
    // AddComponent, because Register activates a component only if its object is active.
    obj->activeInHierarchy_ = parent->activeInHierarchy_;
  } else {
    w.roots.push_back(obj);
  }
  if (ui)
    obj->transform_ = obj->AddComponent<RectTransform>();
  else
    obj->transform_ = obj->AddComponent<Transform>();
  MarkDirty();
  return obj;
}

GameObject::~GameObject() {
  // Makes no OnDisable or OnDestroy calls; DestroyObjectNow has made them for the whole subtree
  // before it deletes the top object.
  for (GameObject* child : children_) delete child;
  children_.clear();
  // Components go in reverse order, the Transform last.
  while (!components_.empty()) components_.pop_back();
}

RectTransform* GameObject::rectTransform() const { return dynamic_cast<RectTransform*>(transform_); }

GameObject* GameObject::root() {
  GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

// Only the root's flag counts. A child's own flag may be out of date; SetParent rewrites it when
// the child becomes a root.
bool GameObject::persistent() const {
  const GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->persistent_;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  MarkDirty();
  RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  // The walk ends where nothing changes: below an object with activeSelf_ false, switching an
  // ancestor has no effect.
  if (now == activeInHierarchy_) return;
  // Stored before the callbacks, so that they see the new state and a nested SetActive compares
  // against it.
  activeInHierarchy_ = now;
  // A destroying object gets no more toggles; its OnDisable comes from the destruction itself.
  if (IsDestroying()) return;
  // Index loops: callbacks may add components or children.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (now)
      World::Activate(c);
    else
      World::Deactivate(c);
    if (activeInHierarchy_ != now) return;  // a callback flipped us back; it handled the rest
  }
  if (children_.empty()) return;
  // Over a snapshot: an OnDisable or OnEnable may move a child away (it was refreshed
  // against its new parent then) and must not make the walk skip its sibling.
  const std::vector<GameObject*> kids = children_;
  for (GameObject* child : kids)
    if (child->parent_ == this) child->RefreshActiveInHierarchy();
}

// Roots have no parent to list them, so World's root list serves as their sibling list.
static std::vector<GameObject*>& SiblingsOf(GameObject* parent) {
  return parent ? const_cast<std::vector<GameObject*>&>(parent->children()) : World::Get().roots;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // A destroying object goes with its tree: moving it out (a pool taking it back in
  // OnDestroy) would leave a half-destroyed object in the scene.
  if (IsDestroying()) return;
  // IsChildOf counts the object itself, so this also refuses to make an object its own parent.
  if (newParent && newParent->IsChildOf(this)) {
    Log::Error("Cannot make '" + name + "' a child of its own descendant '" + newParent->name + "'");
    return;
  }
  Vec3 worldPos;
  Quaternion worldRot;
  Vec3 worldScale;
  // The world pose depends on the old parent, so it is read before the links change.
  if (worldPositionStays) {
    worldPos = transform_->position();
    worldRot = transform_->rotation();
    worldScale = transform_->lossyScale();
  }
  bool wasPersistent = persistent();
  auto& oldSiblings = SiblingsOf(parent_);
  oldSiblings.erase(std::find(oldSiblings.begin(), oldSiblings.end(), this));
  parent_ = newParent;
  SiblingsOf(parent_).push_back(this);
  // A new root stays in the scene of the root it came from.
  if (!parent_) persistent_ = wasPersistent;
  transform_->Invalidate();
  if (worldPositionStays) {
    Transform* p = parent_ ? parent_->transform_ : nullptr;
    Vec3 s = p ? p->lossyScale() : Vec3::one();
    // A world scale of 6 under a parent scale of 2 gives a local 3. On an axis where the parent's
    // scale is 0 the world value is taken over unchanged.
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    transform_->SetLocalScale({div(worldScale.x, s.x), div(worldScale.y, s.y), div(worldScale.z, s.z)});
    transform_->SetRotation(worldRot);
    transform_->SetPosition(worldPos);
  }
  MarkDirty();
  // Moved under a destroying parent: it is deleted with it, so it ends with it too.
  if (parent_ && parent_->IsDestroying()) detail::MarkDestroying(this);
  // Comes last so that OnEnable and OnDisable find the links and the pose in their final form.
  // Under a destroying parent the object is already marked, and no callbacks run.
  RefreshActiveInHierarchy();
}

int GameObject::GetSiblingIndex() const {
  auto& sib = SiblingsOf(parent_);
  auto it = std::find(sib.begin(), sib.end(), this);
  return static_cast<int>(it - sib.begin());
}

void GameObject::SetSiblingIndex(int index) {
  auto& sib = SiblingsOf(parent_);
  auto it = std::find(sib.begin(), sib.end(), this);
  sib.erase(it);
  // The index refers to the list without this object: of 4 siblings 3 remain, so 3 means last and
  // anything larger is cut to 3.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
  MarkDirty();
}

static GameObject* FindChildByName(const GameObject* parent, std::string_view name) {
  for (GameObject* c : parent->children())
    if (c->name == name && !c->IsDestroying()) return c;
  return nullptr;
}

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty parts are skipped, so "a//b" and "/a/b" both mean "a/b".
    if (part.empty()) continue;
    // The first match at each level is final: if the first "a" has no "b", a second "a" is not
    // tried.
    cur = FindChildByName(cur, part);
  }
  // An empty path, or one of slashes only, never leaves this object and gives null.
  return const_cast<GameObject*>(cur == this ? nullptr : cur);
}

GameObject* GameObject::FindGlobal(std::string_view nameOrPath) {
  size_t slash = nameOrPath.find('/');
  if (slash != std::string_view::npos) {
    std::string_view first = nameOrPath.substr(0, slash);
    std::string_view rest = nameOrPath.substr(slash + 1);
    for (GameObject* r : World::Get().roots) {
      // Roots may share a name, so a miss under one goes on to the next. "Root/" has an empty rest
      // and gives the root itself.
      if (r->name != first || !r->activeInHierarchy() || r->IsDestroying()) continue;
      GameObject* hit = rest.empty() ? r : r->Find(rest);
      if (hit && hit->activeInHierarchy()) return hit;
    }
    return nullptr;
  }
  GameObject* found = nullptr;
  for (GameObject* r : World::Get().roots) {
    r->Walk(
        [&](GameObject* o) {
          if (found || o->IsDestroying()) return false;
          if (o->name == nameOrPath) {
            found = o;
            return false;
          }
          return true;
        },
        false);
    if (found) break;
  }
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (GameObject* r : World::Get().roots)
    r->Walk(
        [&](GameObject* o) {
          if (o->IsDestroying()) return false;
          if (o->tag == tag) out.push_back(o);
          return true;
        },
        false);
  return out;
}

const std::vector<GameObject*>& GameObject::Roots() { return World::Get().roots; }

// ---- Component ----

Component::~Component() {
  // The slot is set to null instead of erased, so the other indexes stay valid if an update pass
  // is walking the list; Compact closes the gap later.
  World& w = World::Get();
  if (updateIndex_ >= 0 && static_cast<size_t>(updateIndex_) < w.updatables.size() &&
      w.updatables[static_cast<size_t>(updateIndex_)] == this) {
    w.updatables[static_cast<size_t>(updateIndex_)] = nullptr;
    w.updatablesHaveHoles = true;
  }
}

Transform* Component::transform() const { return gameObject_->transform(); }
RectTransform* Component::rectTransform() const { return gameObject_->rectTransform(); }
const std::string& Component::name() const { return gameObject_->name; }

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !IsDestroying();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  MarkDirty();
  // In these cases only the flag changes; Activate reads it when the object becomes active or the
  // component wakes.
  if (!gameObject_->activeInHierarchy() || !awoken_ || IsDestroying()) return;
  if (enabled) {
    World::Activate(this);
  } else if (enableNotified_) {
    // enableNotified_ pairs the callbacks: OnDisable goes only to a component that had its
    // OnEnable. Routines are not stopped here, since they depend on the object being active and
    // not on enabled_.
    enableNotified_ = false;
    SafeCall("OnDisable", gameObject_, [&] { OnDisable(); });
  }
}

// ---- lifecycle ----

void detail::ReportException(const char* what, const GameObject* obj, const char* message) {
  std::string line = std::string("Exception in ") + what;
  if (obj) line += " of '" + obj->name + "'";
  line += ": ";
  line += message;
  Log::Error(line);
}

void detail::ReportSecondTransform(const GameObject* obj) {
  Log::Error("'" + obj->name + "' already has a Transform; create screen items with GameObject::CreateUI");
}

void detail::RegisterComponent(GameObject* obj, Component* c) { World::Register(obj, c); }

void World::Register(GameObject* obj, Component* c) {
  World& w = Get();
  c->gameObject_ = obj;
  // A late addition to a destroying object is marked too, which keeps Activate from waking it.
  if (obj->IsDestroying()) c->lifeToken()->destroying = true;
  // The casts are made once, here, and kept as bits; the object's traits_ gathers those of its
  // components.
  if (dynamic_cast<Canvas*>(c)) c->traits_ |= kTraitCanvas;
  if (dynamic_cast<CanvasGroup*>(c)) c->traits_ |= kTraitCanvasGroup;
  if (dynamic_cast<IClipper*>(c)) c->traits_ |= kTraitClipper;
  if (dynamic_cast<IRaycastTarget*>(c)) c->traits_ |= kTraitRaycastTarget;
  obj->traits_ |= c->traits_;
  // Transforms stay out of the list, so the update passes do not visit them.
  if (!dynamic_cast<Transform*>(c)) {
    c->updateIndex_ = static_cast<int>(w.updatables.size());
    w.updatables.push_back(c);
  }
  MarkDirty();
  if (obj->activeInHierarchy()) World::Activate(c);
}

World& World::Get() {
  static World w;
  return w;
}

void World::Activate(Component* c) {
  World& w = Get();
  if (c->IsDestroying() || !c->gameObject_->activeInHierarchy()) return;
  if (!c->awoken_) {
    // Within a BuildScope, Awake is put off until the outermost scope ends. awakeQueued_ keeps a
    // component that is activated twice in between from being queued twice.
    if (w.buildDepth > 0) {
      if (!c->awakeQueued_) {
        c->awakeQueued_ = true;
        w.pendingAwake.emplace_back(c);
      }
      return;
    }
    // Set before the call, so that an activation from within Awake does not call it again.
    c->awoken_ = true;
    SafeCall("Awake", c->gameObject_, [&] { c->Awake(); });
    // Awake may have destroyed or deactivated its own object, and then neither OnEnable nor Start
    // may follow.
    if (c->IsDestroying() || !c->gameObject_->activeInHierarchy()) return;
  }
  if (c->enabled_ && !c->enableNotified_) {
    c->enableNotified_ = true;
    SafeCall("OnEnable", c->gameObject_, [&] { c->OnEnable(); });
  }
  // enabled_ is read again because OnEnable may have switched the component off.
  if (c->enabled_ && !c->started_) QueueStart(c);
}

void World::Deactivate(Component* c) {
  if (c->enableNotified_) {
    c->enableNotified_ = false;
    SafeCall("OnDisable", c->gameObject_, [&] { c->OnDisable(); });
  }
  Routines::StopAll(c);
}

void World::QueueStart(Component* c) {
  if (c->startQueued_ || c->started_) return;
  c->startQueued_ = true;
  Get().pendingStart.emplace_back(c);
}

void World::FlushAwake() {
  World& w = Get();
  // Index loop: Awake may create more objects (they wake at once, outside a scope).
  for (size_t i = 0; i < w.pendingAwake.size(); ++i) {
    Component* c = w.pendingAwake[i].get();
    if (!c) continue;
    // Cleared first: if the object is inactive by now, Activate does nothing, and a later
    // activation must be able to queue the component again.
    c->awakeQueued_ = false;
    Activate(c);
  }
  w.pendingAwake.clear();
}

// Scopes may nest. Only when the count returns to 0 do the waiting Awakes run, so they see the
// finished tree.
BuildScope::BuildScope() { ++World::Get().buildDepth; }
BuildScope::~BuildScope() {
  if (--World::Get().buildDepth == 0) World::FlushAwake();
}

void World::RunStarts() {
  // Start may create objects whose Start must also run before their first Update.
  for (int round = 0; round < 64 && !pendingStart.empty(); ++round) {
    std::vector<Ref<Component>> batch;
    // Swapped out so that a Start can queue others while the batch is walked. Those run in the
    // next round; what is left after 64 rounds waits for the next call.
    batch.swap(pendingStart);
    for (auto& ref : batch) {
      Component* c = ref.get();
      if (!c) continue;
      // A component that was disabled after queueing is dropped here. With this flag cleared,
      // Activate can queue it again once it is enabled.
      c->startQueued_ = false;
      if (c->started_ || !c->isActiveAndEnabled()) continue;
      c->started_ = true;
      SafeCall("Start", c->gameObject_, [&] { c->Start(); });
    }
  }
}

namespace {
template <class F>
void ForEachRunning(std::vector<Component*>& list, const char* what, F&& call) {
  // Components added meanwhile are appended; they are not started yet and are skipped.
  for (size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i];
    if (!c || !c->isActiveAndEnabled()) continue;
    if (!World::IsStarted(c)) continue;
    SafeCall(what, c->gameObject(), [&] { call(c); });
  }
}
}  // namespace

bool World::IsStarted(const Component* c) { return c->started_; }

void World::RunFixedUpdates() {
  ForEachRunning(updatables, "FixedUpdate", [](Component* c) { c->FixedUpdate(); });
}
void World::RunUpdates() {
  ForEachRunning(updatables, "Update", [](Component* c) { c->Update(); });
}
void World::RunLateUpdates() {
  ForEachRunning(updatables, "LateUpdate", [](Component* c) { c->LateUpdate(); });
}

// Sets flags and stops routines but makes no callbacks. From here on lookups skip the whole
// subtree and its components are no longer started or updated, although deletion comes later.
void detail::MarkDestroying(GameObject* obj) {
  obj->Walk([](GameObject* o) {
    o->lifeToken()->destroying = true;
    for (const auto& c : o->components()) {
      c->lifeToken()->destroying = true;
      Routines::StopAll(c.get());
    }
    return true;
  });
}

void World::ProcessDestroys() {
  // OnDestroy may destroy more; a few rounds settle it.
  for (int round = 0; round < 16; ++round) {
    if (destroyObjects.empty() && destroyComponents.empty()) break;
    // The queues hold Refs because an entry may already have been deleted along with its object or
    // a parent; its get() then gives null and it is skipped.
    std::vector<Ref<Component>> comps;
    comps.swap(destroyComponents);
    for (auto& ref : comps)
      if (Component* c = ref.get()) DestroyComponentNow(c);
    std::vector<Ref<GameObject>> objs;
    objs.swap(destroyObjects);
    for (auto& ref : objs)
      if (GameObject* o = ref.get()) DestroyObjectNow(o);
  }
  Compact();
}

void World::DestroyComponentNow(Component* c) {
  GameObject* obj = c->gameObject_;
  if (c->enableNotified_) {
    c->enableNotified_ = false;
    SafeCall("OnDisable", obj, [&] { c->OnDisable(); });
  }
  // A component that never woke gets no OnDestroy either.
  if (c->awoken_) SafeCall("OnDestroy", obj, [&] { c->OnDestroy(); });
  Routines::StopAll(c);
  // Searched only after the callbacks, since they may have changed the list. Erasing the entry
  // deletes c, so c is not used after it.
  auto& comps = obj->components_;
  for (auto it = comps.begin(); it != comps.end(); ++it)
    if (it->get() == c) {
      comps.erase(it);
      break;
    }
  MarkDirty();
}

void World::DestroyObjectNow(GameObject* obj) {
  // Callbacks first, parents before children, while the tree is still whole. The walk
  // goes over a snapshot of the subtree; objects a callback moved into it are picked up
  // by the next round, and the flags make each callback run once.
  std::vector<GameObject*> doomed;
  for (int round = 0; round < 16; ++round) {
    doomed.clear();
    obj->Walk([&](GameObject* o) {
      doomed.push_back(o);
      return true;
    });
    bool called = false;
    for (GameObject* o : doomed) {
      if (!o->IsChildOf(obj)) continue;
      for (size_t i = 0; i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        if (c->enableNotified_) {
          // Each flag is cleared before its call, so neither a nested call nor the next round
          // repeats the callback.
          c->enableNotified_ = false;
          called = true;
          SafeCall("OnDisable", o, [&] { c->OnDisable(); });
        }
        if (c->awoken_) {
          c->awoken_ = false;  // OnDestroy once
          called = true;
          SafeCall("OnDestroy", o, [&] { c->OnDestroy(); });
        }
        Routines::StopAll(c);
      }
    }
    // A round without callbacks cannot have brought in new objects, so the tree has settled.
    if (!called) break;
  }
  auto& sib = SiblingsOf(obj->parent_);
  auto it = std::find(sib.begin(), sib.end(), obj);
  // Unlinked before the delete, so that no sibling list keeps a pointer to it. The destructor
  // takes the children along.
  if (it != sib.end()) sib.erase(it);
  delete obj;
  MarkDirty();
}

// Keeps the order and rewrites updateIndex_ to match, which ~Component relies on: [a, null, b]
// becomes [a, b], and b's index goes from 2 to 1. During an update pass such a shift would make
// the walk skip components.
void World::Compact() {
  if (!updatablesHaveHoles) return;
  size_t out = 0;
  for (size_t i = 0; i < updatables.size(); ++i) {
    Component* c = updatables[i];
    if (!c) continue;
    c->updateIndex_ = static_cast<int>(out);
    updatables[out++] = c;
  }
  updatables.resize(out);
  updatablesHaveHoles = false;
}

void World::DestroyRoots(bool includePersistent) {
  std::vector<GameObject*> doomed;
  for (GameObject* r : roots)
    if (includePersistent || !r->persistent_) doomed.push_back(r);
  for (GameObject* r : doomed) Destroy(r);
  // Empties the queues at once instead of leaving it to a later call, including whatever was
  // queued before.
  ProcessDestroys();
}

// ---- free functions ----

void Destroy(GameObject* obj) {
  // A second Destroy is ignored, as is one for a child of a destroying object, which goes with its
  // parent.
  if (!obj || obj->IsDestroying()) return;
  detail::MarkDestroying(obj);
  World::Get().destroyObjects.emplace_back(obj);
  MarkDirty();
}

void Destroy(Component* component) {
  if (!component || component->IsDestroying()) return;
  // Other code uses transform_ without a null check, so the Transform must last as long as its
  // object.
  if (component == component->transform()) {
    Log::Error("Cannot destroy the Transform of '" + component->name() + "'; destroy the object instead");
    return;
  }
  component->lifeToken()->destroying = true;
  Routines::StopAll(component);
  // Deletion is put off because the caller may be inside one of this component's own methods.
  World::Get().destroyComponents.emplace_back(component);
  MarkDirty();
}

void DontDestroyOnLoad(GameObject* obj) {
  // The flag goes on the root, the only place persistent() and DestroyRoots look, so the whole
  // tree is kept.
  if (obj) World::MakePersistent(obj->root());
}

void World::MakePersistent(GameObject* root) { root->persistent_ = true; }

}  // namespace engine
