#pragma once
// One shared pool of scene objects per tag, so screens with many similar items reuse
// them. The manager lives for the whole process; parked objects sit at the scene root
// and end with the next scene load, and the queues skip them afterwards.
//
//   GameObject* panel = ObjectPoolManager::Instance->GetPooledObject(ObjectPoolTag::LevelPanel);
//   panel->SetParent(content, false);
//   ...
//   ObjectPoolManager::Instance->ReturnToPool(panel, ObjectPoolTag::LevelPanel);
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "shell/motion/my_rect_transform.h"

namespace Tools {

// A template ("prefab"): builds one new root object with its components wired.
using PoolTemplate = std::function<engine::GameObject*()>;

struct PoolItem {
  std::string tag;
  PoolTemplate itemTemplate;
  int maxSize = 20;  // most objects parked at once
  // Layout of the first object made for this tag, applied to every reused one.
  std::optional<RectTransformUtils::MyRectTransform> myRectTransform;
};

class ObjectPoolManager : public engine::Component {
 public:
  static inline ObjectPoolManager* Instance = nullptr;

  std::vector<PoolItem> itemsToPool;
  std::map<std::string, std::deque<engine::Ref<engine::GameObject>>, std::less<>> poolDictionary;

  // An active object, parked or new (the caller attaches it to its own parent); null
  // for an unknown tag.
  engine::GameObject* GetPooledObject(const std::string& tag);
  // Parks `obj` at the scene root, inactive, or destroys it when the pool is full or
  // the tag unknown.
  void ReturnToPool(engine::GameObject* obj, const std::string& tag);

  // Adds a pool (scenes register their templates); a known tag gets the new template
  // and size and keeps its queue and saved layout.
  void AddPoolItem(PoolItem item);

  // A persistent object carrying the pool with these items.
  static ObjectPoolManager* Create(std::vector<PoolItem> items);

  void Awake() override;
  void OnDestroy() override;

 private:
  PoolItem* FindItem(const std::string& tag);
};

}  // namespace Tools
