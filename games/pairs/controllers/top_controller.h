#pragma once
// The top bar's buttons: back (with the confirmation that progress is not saved) and
// the instructions.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
}

namespace ScenesScripts::WordClisionGameScene::Controllers {

class TopController : public engine::Component {
 public:
  engine::Ref<engine::Button> backButton;
  engine::Ref<engine::Button> instrumentButton;

  void Start() override;
};

}  // namespace ScenesScripts::WordClisionGameScene::Controllers
