#pragma once
// The quiz's own game-over card: the shared card under this quiz's name.
#include "shell/dialogs/game_over_card.h"

namespace ScenesScripts::ChoiceAnswerScene::Controllers {

class ChoiceAnswerGameOverDialogController : public ScenesScripts::Public::GameOverCard<ChoiceAnswerGameOverDialogController> {};

}  // namespace ScenesScripts::ChoiceAnswerScene::Controllers
