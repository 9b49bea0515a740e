#include "app/scene_list.h"

#include "engine/ui/gallery_scene.h"

namespace wordtrail {

void RegisterScenes() {
  RegisterTitleScene();
  engine::RegisterGalleryScene();
}

}  // namespace wordtrail
