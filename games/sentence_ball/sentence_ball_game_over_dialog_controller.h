#pragma once
// The end dialog of the sentence ball game: the win or loss text and picture, a button
// that plays again and one back to the game menu. Hidden at start.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace ScenesScripts::SentenceBallScene::Controllers {

class SentenceBallGameOverDialogController : public engine::Component {
 public:
  static inline SentenceBallGameOverDialogController* Instance = nullptr;
  static constexpr const char* WinText = "恭喜你，游戏通关！";
  static constexpr const char* WinPicture = "Images/icon_game_win";
  static constexpr const char* FailText = "很遗憾，游戏失败！";
  static constexpr const char* FailPicture = "Images/icon_game_fail";

  engine::Ref<engine::Text> gameOverText;
  engine::Ref<engine::Image> gameOverImage;
  engine::Ref<engine::Button> restartBtn;
  engine::Ref<engine::Button> backToMainBtn;

  void ShowDialog(bool isWin);
  bool IsShowing() const;

  void Awake() override;
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};

}  // namespace ScenesScripts::SentenceBallScene::Controllers
