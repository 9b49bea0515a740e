/*
 * Connects the help button to the instruction dialog. The direction is read at each tap, so the
 * text follows the direction in force at that moment.
 */
#include "quiz/choice_answer/instrument_top_controller.h"

#include "engine/ui/button.h"
#include "quiz/choice_answer/choice_answer_direction.h"
#include "shell/game_frame/game_flow_utils.h"

namespace ScenesScripts::ChoiceAnswerScene::Controllers {

void InstrumentTopController::Awake() {
  Instance = this;
  if (instrumentButton) {
    instrumentButton->onClick.AddListener([] {
      ScenesScripts::Public::GameFlowUtils::ShowInstructions(Utils::ChoiceAnswerDirection::Current().instrumentText);
    });
  }
}

}  // namespace ScenesScripts::ChoiceAnswerScene::Controllers
