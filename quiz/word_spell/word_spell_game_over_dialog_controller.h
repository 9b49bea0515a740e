#pragma once
// The quiz's own game-over card ("恭喜你，已通关！"): restart or back to the game menu.
// The quiz ends in the shared win dialog; this card stays hidden unless opened.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace ScenesScripts::WordSpellScene::Controllers {

class WordSpellGameOverDialogController : public engine::Component {
 public:
  static inline WordSpellGameOverDialogController* Instance = nullptr;
  static constexpr const char* GameOverText = "恭喜你，已通关！";
  static constexpr const char* GameOverPicture = "Images/icon_game_win";

  engine::Ref<engine::Text> gameOverText;
  engine::Ref<engine::Image> gameOverImage;
  engine::Ref<engine::Button> restartBtn;
  engine::Ref<engine::Button> backToMainBtn;

  void ShowDialog();

  void Awake() override;
  void Start() override;
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};

}  // namespace ScenesScripts::WordSpellScene::Controllers
