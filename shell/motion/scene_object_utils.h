#pragma once
// Small operations on scene objects: hiding an item without deactivating it (it keeps
// its updates and routines) and handing a parent's children back to the pool.
#include <string>

namespace engine {
class GameObject;
}

namespace Tools {

struct SceneObjectUtils {
  // Alpha 1 or 0 on every canvas renderer, sprite renderer colour and image colour in
  // `obj` and its active children; colours are otherwise kept.
  static void SetRenderersEnabled(engine::GameObject* obj, bool isEnabled);
  // Returns every child of `parent`, last first, to the pool of `tagName`.
  static void DestroyAllChildrenByTagName(engine::GameObject* parent, const std::string& tagName);
};

}  // namespace Tools
