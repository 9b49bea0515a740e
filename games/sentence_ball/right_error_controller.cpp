/*
 * Shows or hides its own game object as the verdict on an answer. Hiding leaves Instance in place,
 * so callers can still reach the banner to show it again.
 */
#include "games/sentence_ball/right_error_controller.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/sentence_ball/sentence_ball_color_utils.h"

namespace ScenesScripts::SentenceBallScene::Controllers {

using Utils::SentenceBallColorUtils;

void RightErrorController::Awake() {
  Instance = this;
  HideRightError();
}

void RightErrorController::ShowRightError(bool isRight) {
  // Colour and text are set while the banner may still be hidden, before it is switched on.
  if (wordParentPanelImage)
    wordParentPanelImage->SetColor(isRight ? SentenceBallColorUtils::RightColor : SentenceBallColorUtils::ErrorColor);
  if (wordText) wordText->SetText(isRight ? RightText : ErrorText);
  gameObject()->SetActive(true);
}

void RightErrorController::HideRightError() { gameObject()->SetActive(false); }

}  // namespace ScenesScripts::SentenceBallScene::Controllers
