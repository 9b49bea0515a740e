#pragma once
// GameObject: a node of the scene graph with a name, a tag, an active flag, ordered
// children, one Transform (a RectTransform for screen items) and components.
// Objects are owned by the scene graph: create them with GameObject::Create / CreateUI
// and end them with Destroy(), which takes effect at the end of the frame. Hold them
// across frames with Ref<GameObject>.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {

class Transform;
class RectTransform;

class GameObject final : public Object {
 public:
  std::string name;
  std::string tag = "Untagged";

  // A new active object at the end of `parent`'s children (or a new root).
  static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
  // The same with a RectTransform, for screen items.
  static GameObject* CreateUI(std::string name = "GameObject", GameObject* parent = nullptr);

  Transform* transform() const { return transform_; }
  RectTransform* rectTransform() const;  // null for plain objects

  void SetActive(bool active);
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  bool CompareTag(std::string_view t) const { return tag == t; }

  GameObject* parent() const { return parent_; }
  GameObject* root();
  const std::vector<GameObject*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const;
  // Moves this object under `newParent` (null: to the scene root), as the last child.
  // With worldPositionStays the world position, rotation and scale are kept.
  void SetParent(GameObject* newParent, bool worldPositionStays = true);
  bool IsChildOf(const GameObject* ancestor) const;  // true for itself too
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  // Descendant by "a/b/c" (names of children, grandchildren...), inactive ones included.
  GameObject* Find(std::string_view path) const;
  // Active object by name or by path from a root ("Canvas/Panel/Button"), like the
  // classic global find. Null when none.
  static GameObject* FindGlobal(std::string_view nameOrPath);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
  // Roots of the scene graph in order (persistent ones included).
  static const std::vector<GameObject*>& Roots();

  // Adds a component; it gets Awake/OnEnable at once when the object is active (or
  // after the enclosing scene build / BuildScope ends).
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // This object first, then descendants depth-first in child order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;  // this object, then ancestors
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  bool persistent() const;  // survives scene loads (see DontDestroyOnLoad)

  // Visits this object and its descendants depth-first in child order. The visitor
  // returns false to skip an object's children.
  template <class F>
  void Walk(F&& visit, bool includeInactive = true);

 private:
  friend struct detail::World;
  friend class Transform;
  explicit GameObject(std::string n) : name(std::move(n)) {}
  ~GameObject() override;
  void Attach(Component* c);
  void RefreshActiveInHierarchy();

  Transform* transform_ = nullptr;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool persistent_ = false;  // meaningful on roots
  unsigned char traits_ = 0;  // union of its components' traits (never cleared)
};

// Ends an object (and its children) or one component at the end of the frame. From
// the call on it gets no further Update, LateUpdate or routine steps; OnDisable and
// OnDestroy still run when it is removed. Null is ignored.
void Destroy(GameObject* obj);
void Destroy(Component* component);
// Keeps the object's root alive across scene loads.
void DontDestroyOnLoad(GameObject* obj);

// While a BuildScope is alive, Awake/OnEnable of new components wait until the
// outermost scope ends, so a builder can wire fields before scripts wake up (scene
// builders and template factories run inside one).
class BuildScope {
 public:
  BuildScope();
  ~BuildScope();
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

// Exceptions thrown by callbacks are caught and logged with this context; none
// escapes a frame.
template <class F>
void SafeCall(const char* what, const GameObject* obj, F&& f);

namespace detail {
void RegisterComponent(GameObject* obj, Component* c);  // after construction
void ReportException(const char* what, const GameObject* obj, const char* message);
void ReportSecondTransform(const GameObject* obj);
}  // namespace detail

// ---- templates ----

template <class F>
void SafeCall(const char* what, const GameObject* obj, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    detail::ReportException(what, obj, e.what());
  } catch (...) {
    detail::ReportException(what, obj, "unknown exception");
  }
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
  if constexpr (std::is_base_of_v<Transform, T>) {
    if (transform_) {  // one per object, chosen at creation (CreateUI for a RectTransform)
      detail::ReportSecondTransform(this);
      return dynamic_cast<T*>(transform_);
    }
  }
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T* c = owned.get();
  components_.push_back(std::move(owned));
  detail::RegisterComponent(this, c);
  return c;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (!c->IsDestroying())
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (!c->IsDestroying())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class F>
void GameObject::Walk(F&& visit, bool includeInactive) {
  if (!includeInactive && !activeInHierarchy_) return;
  if (!visit(this)) return;
  // Index loop: a visitor may add children (they are visited too).
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->Walk(visit, includeInactive);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (GameObject* child : children_)
    if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  const_cast<GameObject*>(this)->Walk(
      [&](GameObject* o) {
        for (T* t : o->GetComponents<T>()) out.push_back(t);
        return true;
      },
      includeInactive);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (T* t = o->GetComponent<T>()) return t;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
