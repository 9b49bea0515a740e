/*
 * Lends out scene objects by tag and takes them back for reuse. itemsToPool holds each tag's
 * template, limit and saved layout, while poolDictionary holds its queue of parked objects.
 * GetPooledObject takes from the front of the queue and builds from the template only when nothing
 * usable is left; ReturnToPool adds at the back.
 */
#include "shell/pool/object_pool_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "shell/log/log_manager.h"

namespace Tools {

ObjectPoolManager* ObjectPoolManager::Create(std::vector<PoolItem> items) {
  engine::BuildScope scope;
  engine::GameObject* root = engine::GameObject::Create("ObjectPoolManager");
  auto* pool = root->AddComponent<ObjectPoolManager>();
  // Has to be filled before Awake runs, because Awake makes the queues from this list.
  pool->itemsToPool = std::move(items);
  return pool;
}

void ObjectPoolManager::Awake() {
  // A second manager removes its whole object and returns before it touches Instance or makes
  // queues.
  if (Instance && Instance != this) {
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
  engine::DontDestroyOnLoad(gameObject());
  // Indexing alone creates an empty queue. That entry is what makes a tag known to GetPooledObject
  // and ReturnToPool.
  for (const PoolItem& item : itemsToPool) poolDictionary[item.tag];
}

void ObjectPoolManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void ObjectPoolManager::AddPoolItem(PoolItem item) {
  poolDictionary[item.tag];
  if (PoolItem* known = FindItem(item.tag)) {
    known->itemTemplate = std::move(item.itemTemplate);
    known->maxSize = item.maxSize;
    return;
  }
  itemsToPool.push_back(std::move(item));
}

// The result points into itemsToPool, so it is valid only until AddPoolItem grows the vector.
PoolItem* ObjectPoolManager::FindItem(const std::string& tag) {
  for (PoolItem& item : itemsToPool)
    if (item.tag == tag) return &item;
  return nullptr;
}

engine::GameObject* ObjectPoolManager::GetPooledObject(const std::string& tag) {
  auto queue = poolDictionary.find(tag);
  if (queue == poolDictionary.end()) {
    LogManager::LogWarning("Pool with tag " + tag + " doesn't exist.");
    return nullptr;
  }
  PoolItem* item = FindItem(tag);
  auto& parked = queue->second;
  while (!parked.empty()) {
    engine::GameObject* obj = parked.front().get();
    // Leaves the queue before the checks, so a dead or active entry is forgotten for good.
    parked.pop_front();
    if (!obj || obj->IsDestroying()) continue;  // ended by a scene load
    // Active: somebody took it back into use without asking the pool. Forget it, and
    // leave its layout alone: it is on screen for someone else.
    if (obj->activeSelf()) continue;
    if (item && item->myRectTransform)
      if (engine::RectTransform* rect = obj->rectTransform()) item->myRectTransform->ApplyToRectTransform(*rect);
    obj->SetActive(true);
    return obj;
  }
  if (!item || !item->itemTemplate) {
    LogManager::LogWarning("No prefab found for tag " + tag);
    return nullptr;
  }
  engine::GameObject* obj = nullptr;
  {
    engine::BuildScope scope;
    obj = item->itemTemplate();
  }
  if (!obj) {
    LogManager::LogWarning("No prefab found for tag " + tag);
    return nullptr;
  }
  obj->name = tag;
  // Saved before the caller can change the new object, so reused ones get the layout as the
  // template built it.
  if (engine::RectTransform* rect = obj->rectTransform(); rect && !item->myRectTransform)
    item->myRectTransform = RectTransformUtils::MyRectTransform::FromRectTransform(*rect);
  return obj;
}

void ObjectPoolManager::ReturnToPool(engine::GameObject* obj, const std::string& tag) {
  if (!obj) return;
  auto queue = poolDictionary.find(tag);
  if (queue == poolDictionary.end()) {
    LogManager::LogWarning("Pool with tag " + tag + " doesn't exist.");
    engine::Destroy(obj);
    return;
  }
  auto& parked = queue->second;
  // Returned twice: parking it again would hand the same object to two callers.
  if (std::find(parked.begin(), parked.end(), obj) != parked.end()) return;
  const PoolItem* item = FindItem(tag);
  // With maxSize 20, an object returned while 19 are parked is kept; one returned while 20 are
  // parked is destroyed.
  if (item && static_cast<int>(parked.size()) < item->maxSize) {
    // Detached so that it does not end together with the screen that borrowed it.
    obj->SetParent(nullptr);
    obj->SetActive(false);
    parked.push_back(obj);
    return;
  }
  engine::Destroy(obj);
}

}  // namespace Tools
