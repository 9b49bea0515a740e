/*
 * Hides or shows an object's graphics through their alpha, and clears out a parent's children by
 * pooling or destroying them.
 */
#include "shell/motion/scene_object_utils.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "shell/pool/object_pool_manager.h"

namespace Tools {

void SceneObjectUtils::SetRenderersEnabled(engine::GameObject* obj, bool isEnabled) {
  if (!obj) return;
  // The objects stay active and only turn transparent. Showing sets full alpha, so a sprite that
  // had 0.5 comes back at 1.
  const float alpha = isEnabled ? 1.0f : 0.0f;
  for (engine::Graphic* graphic : obj->GetComponentsInChildren<engine::Graphic>()) graphic->SetCanvasAlpha(alpha);
  for (engine::SpriteRenderer* sprite : obj->GetComponentsInChildren<engine::SpriteRenderer>()) {
    engine::Color c = sprite->color();
    c.a = alpha;
    sprite->SetColor(c);
  }
  for (engine::Image* image : obj->GetComponentsInChildren<engine::Image>()) {
    engine::Color c = image->color();
    c.a = alpha;
    image->SetColor(c);
  }
}

// The tag does not filter: every direct child goes, and the tag is only passed on to the pool
// manager.
void SceneObjectUtils::DestroyAllChildrenByTagName(engine::GameObject* parent, const std::string& tagName) {
  if (!parent) return;
  // Runs backwards because removing a child shifts the ones after it; the indices still to visit
  // stay valid.
  for (int i = parent->childCount() - 1; i >= 0; --i) {
    engine::GameObject* child = parent->GetChild(i);
    if (ObjectPoolManager::Instance) {
      ObjectPoolManager::Instance->ReturnToPool(child, tagName);
    } else {
      engine::Destroy(child);
    }
  }
}

}  // namespace Tools
