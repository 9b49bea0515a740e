/*
 * Builds the three scene dialogs as trees of canvas, backdrop, card and controls, using the
 * DialogLook helpers for every visible part. In each tree the manager component sits on the canvas
 * root, and its dialogDialog field points at the backdrop one level down, so switching the dialog
 * off does not switch off the manager's own object. The builders fill the manager's fields and
 * return it; texts that depend on the occasion are left empty for the manager to set. The win and
 * fail dialogs share one card size and one pair of buttons.
 */
#include "shell/dialogs/dialog_builders.h"

#include "engine/core/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shell/dialogs/dialog_look.h"
#include "shell/dialogs/show_dialog_manager.h"
#include "shell/dialogs/show_fail_dialog_manager.h"
#include "shell/dialogs/show_win_dialog_manager.h"

namespace ScenesScripts::Public {
namespace {

using DialogLook::ButtonColour;

// A ribbon across the top edge of a card with its title on it.
void CreateRibbon(engine::GameObject* card, const char* picture, const char* title, float cardHeight) {
  // The ribbon's centre lies 10 units below the card's top edge. For a card 860 high that is 860 /
  // 2 - 10 = 420, so the 240-high ribbon spans 300 to 540 and stands 110 units above the edge at
  // 430. Content placed on the card has to stay clear of the lower part.
  engine::GameObject* ribbon =
      DialogLook::CreatePicture("titleRibbon", card, picture, {860, 240}, {0, cardHeight / 2 - 10});
  // The title is a child of the ribbon, so its offset counts from the ribbon's centre and it
  // follows the ribbon when the card height changes.
  DialogLook::CreateLabel("titleText", ribbon, title, 84, {620, 140}, {0, 8}, DialogLook::kTitleColor, true);
}

// Shared by the win and fail cards because the button offsets in CreateGameOverButtons are fixed
// numbers that fit this size.
constexpr engine::Vec2 kGameOverCardSize{1400, 860};

// The return and retry buttons along the bottom of a game-over card.
template <class Manager>
void CreateGameOverButtons(Manager* manager, engine::GameObject* card) {
  // Manager can be any type with these two button fields, as the win and fail managers declare
  // them separately. At x = -280 and 280 with a width of 480, the buttons leave a gap of 80 units
  // between them.
  manager->returnBackButton = DialogLook::CreateCaptionButton("returnBackButton", card, ButtonColour::Blue,
                                                              "returnBackText", "返回", {480, 190}, {-280, -280});
  manager->retryGameButton = DialogLook::CreateCaptionButton("retryGameButton", card, ButtonColour::Green,
                                                             "retryGameText", "再玩一次", {480, 190}, {280, -280});
}

}  // namespace

ShowDialogManager* CreateShowDialog() {
  engine::BuildScope scope;
  engine::GameObject* root = DialogLook::CreateCanvas("ShowDialogCanvas", DialogLook::kDialogCanvasOrder);
  // The manager is added before its fields are filled, and its Awake skips buttons that are null.
  // Awake therefore has to run after the assignments below, or neither button would respond.
  auto* manager = root->AddComponent<ShowDialogManager>();

  engine::GameObject* dialog = DialogLook::CreateBackdrop("dialogDialog", root);
  constexpr engine::Vec2 kCardSize{1500, 760};
  engine::GameObject* card = DialogLook::CreateCard("dialogPanel", dialog, kCardSize, {0, -30});
  CreateRibbon(card, "ribbon_fail", "温馨提示", kCardSize.y);

  manager->dialogDialog = dialog;
  // Starts empty because each Show... operation sets its own message. The box spans y = -95 to
  // 235, between the ribbon's lower edge at 250 and the buttons' upper edge at -125, so a taller
  // box would run into one of them.
  manager->showText = DialogLook::CreateLabel("showText", card, "", 76, {1360, 330}, {0, 70});
  engine::Button* quit = DialogLook::CreateCaptionButton("quitButton", card, ButtonColour::Blue, "quitText", "",
                                                          {500, 190}, {-300, -220});
  engine::Button* confirm = DialogLook::CreateCaptionButton("confirmButton", card, ButtonColour::Orange,
                                                             "confirmText", "", {500, 190}, {300, -220});
  manager->quitButton = quit;
  manager->confirmButton = confirm;
  // CreateCaptionButton returns only the button, so the caption is looked up among its children.
  // This relies on the button holding a single Text.
  manager->quitText = quit->gameObject()->GetComponentInChildren<engine::Text>(true);
  manager->confirmText = confirm->gameObject()->GetComponentInChildren<engine::Text>(true);
  return manager;
}

ShowWinDialogManager* CreateShowWinDialog() {
  engine::BuildScope scope;
  engine::GameObject* root = DialogLook::CreateCanvas("ShowWinDialogCanvas", DialogLook::kDialogCanvasOrder);
  auto* manager = root->AddComponent<ShowWinDialogManager>();
  engine::GameObject* dialog = DialogLook::CreateBackdrop("dialogDialog", root);
  engine::GameObject* card = DialogLook::CreateCard("dialogPanel", dialog, kGameOverCardSize, {0, -40});
  CreateRibbon(card, "ribbon_win", "太棒了！", kGameOverCardSize.y);

  // Three stars, the middle one raised and larger.
  DialogLook::CreatePicture("starLeft", card, "star", {170, 170}, {-230, 170});
  // The middle star reaches up to 205 + 110 = 315, slightly over the ribbon's lower edge at 300,
  // while the side stars end at 255.
  DialogLook::CreatePicture("starMiddle", card, "star", {220, 220}, {0, 205});
  DialogLook::CreatePicture("starRight", card, "star", {170, 170}, {230, 170});
  DialogLook::CreatePicture("diamondImage", card, "gem", {150, 135}, {-430, -20});
  // The number of gems is known only when ShowDialog receives it, so the label is created empty.
  manager->diamondNumText =
      DialogLook::CreateLabel("diamondNumText", card, "", 80, {900, 150}, {70, -20}, DialogLook::kTextColor, true);
  CreateGameOverButtons(manager, card);
  manager->dialogDialog = dialog;
  return manager;
}

ShowFailDialogManager* CreateShowFailDialog() {
  engine::BuildScope scope;
  engine::GameObject* root = DialogLook::CreateCanvas("ShowFailDialogCanvas", DialogLook::kDialogCanvasOrder);
  auto* manager = root->AddComponent<ShowFailDialogManager>();
  engine::GameObject* dialog = DialogLook::CreateBackdrop("dialogDialog", root);
  engine::GameObject* card = DialogLook::CreateCard("dialogPanel", dialog, kGameOverCardSize, {0, -40});
  CreateRibbon(card, "ribbon_fail", "再接再厉", kGameOverCardSize.y);

  DialogLook::CreatePicture("failImage", card, "cloud", {300, 254}, {0, 150});
  // The message is fixed, so no reference to this label is stored in the manager, unlike the gem
  // text of the win dialog.
  DialogLook::CreateLabel("failText", card, "差一点就成功了，再试一次吧！", 72, {1200, 140}, {0, -70});
  CreateGameOverButtons(manager, card);
  manager->dialogDialog = dialog;
  return manager;
}

}  // namespace ScenesScripts::Public
