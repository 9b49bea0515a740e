#pragma once
// Component: a behaviour attached to a GameObject. Override the lifecycle methods:
//   Awake      once, when the object is first active (after the whole tree is built
//              when created inside a scene builder or a BuildScope)
//   OnEnable   each time it becomes active and enabled
//   Start      once, before its first Update
//   FixedUpdate/Update/LateUpdate  every frame while active and enabled
//   OnDisable  when it stops being active and enabled (also before OnDestroy)
//   OnDestroy  once, when destroyed (end of frame after Destroy, or a scene load)
// Deactivating the object ends the component's routines; disabling it does not.
#include <string>

#include "engine/core/coroutine.h"
#include "engine/core/object.h"

namespace engine {

class GameObject;
class Transform;
class RectTransform;
namespace detail {
struct World;
}

class Component : public Object {
 public:
  ~Component() override;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  RectTransform* rectTransform() const;  // null unless the object is a screen item
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  Coroutine StartCoroutine(Routine routine) { return Routines::Start(this, std::move(routine)); }
  void StopCoroutine(const Coroutine& c) { Routines::Stop(c); }
  void StopAllCoroutines() { Routines::StopAll(this); }

 private:
  friend class GameObject;
  friend struct detail::World;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool awakeQueued_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool enableNotified_ = false;  // OnEnable ran and OnDisable has not yet
  int updateIndex_ = -1;         // slot in the world's update list
  unsigned char traits_ = 0;     // what the per-frame walks look for (see world.h)
};

}  // namespace engine

// Component templates need the full GameObject.
#include "engine/core/game_object.h"
