#pragma once
// The scene graph's bookkeeping, for the main loop and the scene manager: the update
// list, pending Awake/Start calls and the end-of-frame destroy queue.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine::detail {

// Kinds of component the canvas walk looks for, found once when a component is added
// so the walk needs no casts for ordinary objects.
enum Trait : unsigned char { kTraitCanvas = 1, kTraitCanvasGroup = 2, kTraitClipper = 4, kTraitRaycastTarget = 8 };

struct World {
  static unsigned char TraitsOf(const Component* c) { return c->traits_; }
  static unsigned char TraitsOf(const GameObject* o) { return o->traits_; }

  std::vector<GameObject*> roots;
  std::vector<Component*> updatables;  // creation order; null slots until compacted
  bool updatablesHaveHoles = false;
  std::vector<Ref<Component>> pendingStart;
  std::vector<Ref<Component>> pendingAwake;
  int buildDepth = 0;
  std::vector<Ref<GameObject>> destroyObjects;
  std::vector<Ref<Component>> destroyComponents;

  static World& Get();

  static void Activate(Component* c);    // object just became active (or new)
  static void Deactivate(Component* c);  // object just became inactive
  static void QueueStart(Component* c);
  static void FlushAwake();
  static bool IsStarted(const Component* c);
  static GameObject* NewObject(std::string name, GameObject* parent, bool ui);
  static void MakePersistent(GameObject* root);
  static void Register(GameObject* obj, Component* c);

  void RunStarts();
  void RunFixedUpdates();
  void RunUpdates();
  void RunLateUpdates();
  void ProcessDestroys();
  // Destroys roots now (scene load: the non-persistent ones; reset: all).
  void DestroyRoots(bool includePersistent);
  bool HasPendingStarts() const { return !pendingStart.empty(); }

 private:
  void DestroyObjectNow(GameObject* obj);
  void DestroyComponentNow(Component* c);
  void Compact();
};

void MarkDestroying(GameObject* obj);

}  // namespace engine::detail
