#pragma once
// Starts its scroll view at the left end.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class ScrollRect;
}

namespace ScenesScripts::SettingScene::Controllers {

class ScrollViewController : public engine::Component {
 public:
  engine::Ref<engine::ScrollRect> scrollRect;

  void Start() override;
};

}  // namespace ScenesScripts::SettingScene::Controllers
