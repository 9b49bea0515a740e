#pragma once
// A quiz's own game-over card ("恭喜你，已通关！"): restart or back to the game menu. The
// quizzes end in the shared win dialog; this card stays hidden unless opened. Each quiz
// names its controller after itself (ChoiceAnswerGameOverDialogController, ...) by deriving
// from GameOverCard<Self>, which also gives each its own Instance.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/scene/scene_loading.h"

namespace ScenesScripts::Public {

inline constexpr const char* kGameOverText = "恭喜你，已通关！";
inline constexpr const char* kGameOverPicture = "Images/icon_game_win";

template <class Self>
class GameOverCard : public engine::Component {
 public:
  static inline Self* Instance = nullptr;
  static constexpr const char* GameOverText = kGameOverText;
  static constexpr const char* GameOverPicture = kGameOverPicture;

  engine::Ref<engine::Text> gameOverText;
  engine::Ref<engine::Image> gameOverImage;
  engine::Ref<engine::Button> restartBtn;
  engine::Ref<engine::Button> backToMainBtn;

  void ShowDialog() {
    if (gameOverText) gameOverText->SetText(GameOverText);
    if (gameOverImage) gameOverImage->SetSprite(engine::Resources::LoadSprite(GameOverPicture));
    gameObject()->SetActive(true);
  }

  void Awake() override {
    Instance = static_cast<Self*>(this);
    if (restartBtn) restartBtn->onClick.AddListener([] { engine::SceneManager::ReloadActiveScene(); });
    if (backToMainBtn) {
      backToMainBtn->onClick.AddListener([] { ToolsProject::LoadScene(ToolsProject::SceneName::SelectGameScene); });
    }
  }
  void Start() override { gameObject()->SetActive(false); }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};

struct GameOverCardParts {
  engine::GameObject* root = nullptr;  // carries the controller
  engine::Image* gameOverImage = nullptr;
  engine::Text* gameOverText = nullptr;
  engine::Button* restartBtn = nullptr;
  engine::Button* backToMainBtn = nullptr;
};
// The card's objects on a canvas of its own named `canvasName`, under `controllerName`.
GameOverCardParts BuildGameOverCardParts(const std::string& canvasName, const std::string& controllerName);

// The card with the quiz's controller `Card` wired to it; it starts hidden.
template <class Card>
Card* BuildGameOverCard(const std::string& canvasName, const std::string& controllerName) {
  const GameOverCardParts parts = BuildGameOverCardParts(canvasName, controllerName);
  auto* card = parts.root->AddComponent<Card>();
  card->gameOverImage = parts.gameOverImage;
  card->gameOverText = parts.gameOverText;
  card->restartBtn = parts.restartBtn;
  card->backToMainBtn = parts.backToMainBtn;
  return card;
}

}  // namespace ScenesScripts::Public
