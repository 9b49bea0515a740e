#pragma once
// The top bar: the target word, the progress "进度：eaten/all", and the back, sound
// and help buttons.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ScenesScripts::WordSnakeScene::Controllers {

class TitleController : public engine::Component {
 public:
  static inline TitleController* Instance = nullptr;

  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> progressText;
  engine::Ref<engine::Button> backButton;
  engine::Ref<engine::Button> soundButton;  // wired by the shared frame
  engine::Ref<engine::Button> instrumentButton;

  void SetTitleWord(const std::string& word);
  void SetProgresstext(int allNum, int progressNum);

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace ScenesScripts::WordSnakeScene::Controllers
