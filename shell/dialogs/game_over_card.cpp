/*
 * Builds the objects of a quiz's game-over card and returns pointers to the parts a controller
 * needs. It adds no controller itself: the BuildGameOverCard template does that, which keeps this
 * code independent of the quiz's type.
 */
#include "shell/dialogs/game_over_card.h"

#include "engine/core/game_object.h"
#include "shell/dialogs/dialog_look.h"
#include "shell/ui/ui_parts.h"

namespace ScenesScripts::Public {

GameOverCardParts BuildGameOverCardParts(const std::string& canvasName, const std::string& controllerName) {
  using namespace DialogLook;
  GameOverCardParts parts;
  engine::GameObject* canvas = CreateCanvas(canvasName, kDialogCanvasOrder);
  // The backdrop and card both hang under this root. GameOverCard switches off its own object to
  // hide, so anything placed outside the root would stay on screen.
  parts.root = UiParts::Filling(controllerName, canvas);
  CreateBackdrop("backdrop", parts.root);
  engine::GameObject* card = CreateCard("gameOverCard", parts.root, {1100, 760});
  engine::GameObject* picture = CreatePicture("gameOverImage", card, kGameOverPicture, {260, 260}, {0, 180});
  // CreatePicture returns the object, so its Image is fetched here for the controller, which sets
  // the sprite again on showing.
  parts.gameOverImage = picture->GetComponent<engine::Image>();
  parts.gameOverText = CreateLabel("gameOverText", card, kGameOverText, 72, {900, 120}, {0, -20},
                                   kTextColor, true);
  parts.restartBtn = CreateCaptionButton("restartBtn", card, ButtonColour::Orange, "restartText", "再玩一次",
                                         {380, 140}, {-220, -230});
  parts.backToMainBtn = CreateCaptionButton("backToMainBtn", card, ButtonColour::Blue, "backToMainText", "返回",
                                            {380, 140}, {220, -230});
  return parts;
}

}  // namespace ScenesScripts::Public
