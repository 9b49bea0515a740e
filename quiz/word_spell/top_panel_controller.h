#pragma once
// The quiz's top bar: the back button (confirm, progress is not saved, then the game
// menu) and the help button (the instructions again).
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "quiz/word_spell/word_spell_answer_game_manager.h"

namespace engine {
class Button;
}

namespace ScenesScripts::WordSpellScene::Controllers {

class TopPanelController : public engine::Component {
 public:
  static constexpr const char* ShowText = Manager::WordSpellAnswerGameManager::ShowText;

  engine::Ref<engine::Button> backButton;
  engine::Ref<engine::Button> instrumentButton;

  void Awake() override;
};

}  // namespace ScenesScripts::WordSpellScene::Controllers
