#pragma once
// The quiz's own game-over card: the shared card under this quiz's name.
#include "shell/dialogs/game_over_card.h"

namespace ScenesScripts::WordSpellScene::Controllers {

class WordSpellGameOverDialogController : public ScenesScripts::Public::GameOverCard<WordSpellGameOverDialogController> {};

}  // namespace ScenesScripts::WordSpellScene::Controllers
