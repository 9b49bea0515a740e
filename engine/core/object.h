#pragma once
// Base of everything that lives in the scene graph (game objects and components).
// Each object carries a shared "life" record so weak handles (Ref<T>) can tell when
// the object is gone without owning it.
#include <memory>

namespace engine {

namespace detail {
struct ObjectLife {
  bool alive = true;       // false once the object has been deleted
  bool destroying = false; // Destroy() was called; deleted at the end of the frame
};
}  // namespace detail

class Object {
 public:
  Object() : life_(std::make_shared<detail::ObjectLife>()) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { life_->alive = false; }

  // True from the moment Destroy() is called on this object (or an ancestor).
  bool IsDestroying() const { return life_->destroying; }
  const std::shared_ptr<detail::ObjectLife>& lifeToken() const { return life_; }

 private:
  std::shared_ptr<detail::ObjectLife> life_;
};

}  // namespace engine
