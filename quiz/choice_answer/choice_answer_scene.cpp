/*
 * Builds the quiz screen: frame, question board, four option buttons, Next button, game-over card
 * and shared dialogs. Each helper creates a part and stores its widgets in that part's component,
 * while the top-level builder connects the frame's buttons and title to the manager and the help
 * controller. The quiz direction is read from shared scene data during building, so it must be set
 * before the scene is built.
 */
#include "quiz/choice_answer/choice_answer_scene.h"

#include "engine/core/rect_transform.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "quiz/choice_answer/choice_answer_color_utils.h"
#include "quiz/choice_answer/choice_answer_direction.h"
#include "quiz/choice_answer/choice_answer_game_manager.h"
#include "quiz/choice_answer/choice_answer_game_over_dialog_controller.h"
#include "quiz/choice_answer/choice_answer_item_script.h"
#include "quiz/choice_answer/choice_answer_load_data_manager.h"
#include "quiz/choice_answer/choice_answer_panel_controller.h"
#include "quiz/choice_answer/instrument_top_controller.h"
#include "shell/dialogs/dialog_look.h"
#include "shell/game_frame/game_frame.h"
#include "shell/ui/ui_parts.h"
#include "shell/scene/scene_loading.h"

namespace ScenesScripts::ChoiceAnswerScene {
namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using Utils::ChoiceAnswerColorUtils;
using namespace ScenesScripts::Public::UiParts;

// Laid out in rows of two, so the count has to stay even; with 5 the integer division would still
// give two rows and four buttons.
constexpr int kOptionCount = 4;

void BuildOption(GameObject* parent) {
  // Created without a size, because the layout groups around it control both width and height.
  GameObject* obj = Centred("answerButton", parent, {}, {0, 0});
  auto* item = obj->AddComponent<ItemScripts::ChoiceAnswer::ChoiceAnswerItemScript>();
  item->answerButton = MakeButton(obj, ItemScripts::ChoiceAnswer::ChoiceAnswerItemScript::NormalBackground, true);
  // Relies on MakeButton having put an Image on the object, so it must stay after that call.
  item->answerBgImage = obj->GetComponent<engine::Image>();
  // The right inset of 120 is larger than the left one of 50 to make room for the speaker icon.
  item->answerText = AddText(Anchored("answerText", obj, {0, 0}, {1, 1}, {50, 12}, {-120, -12}), "", 56,
                             ChoiceAnswerColorUtils::NormalAnswerTextColor, TextAnchor::MiddleCenter, true);
  item->answerText->SetBestFit(true, 30);  // a long meaning wraps and shrinks inside its button
  GameObject* speaker = Sized("speakerImage", obj, {1, 0.5f}, {-80, 4}, {96, 96});
  // Lets a tap on the icon reach the button behind it.
  AddImage(speaker, "Images/ChoiceAnswerPage/speaker")->SetRaycastTarget(false);
  item->speakerImage = speaker;
}

void BuildQuestionPanel(GameObject* content) {
  GameObject* panelObj = Filling("choiceAnswerPanelController", content);
  auto* panel = panelObj->AddComponent<Controllers::ChoiceAnswerPanelController>();

  GameObject* board = Sized("questionPanel", panelObj, {0.5f, 1}, {0, -185}, {1500, 300});
  AddImage(board, "Images/ChoiceAnswerPage/question_bg", true)->SetRaycastTarget(false);
  panel->questionText = AddText(Anchored("questionText", board, {0, 0}, {1, 1}, {60, 20}, {-60, -20}), "", 100,
                                ChoiceAnswerColorUtils::QuestionTextColor, TextAnchor::MiddleCenter, true);
  // Long questions shrink from 100 down to 44 at the smallest.
  panel->questionText->SetBestFit(true, 44);

  // Two rows of two options, as wide as the screen allows.
  GameObject* options = Anchored("choiceAnswerPanel", panelObj, {0.1f, 1}, {0.9f, 1}, {0, -790}, {0, -385});
  // The strip runs from -385 to -790, which is 405 high; after the gap of 40, the two rows share
  // 365.
  auto* rows = options->AddComponent<engine::VerticalLayoutGroup>();
  rows->spacing = 40;
  rows->childControlWidth = rows->childControlHeight = true;
  for (int row = 0; row < kOptionCount / 2; ++row) {
    GameObject* line = Centred("optionRow", options, {}, {0, 0});
    auto* columns = line->AddComponent<engine::HorizontalLayoutGroup>();
    columns->spacing = 60;
    columns->childControlWidth = columns->childControlHeight = true;
    for (int column = 0; column < 2; ++column) BuildOption(line);
  }
  // Only the container is handed over. The option scripts are not entered in
  // choiceAnswerItemScriptList while building.
  panel->choiceAnswerPanel = options;

  GameObject* next = Sized("nextButton", panelObj, {0.5f, 0}, {0, 100}, {440, 140});
  panel->nextButton =
      CaptionButton(next, "Images/ChoiceAnswerPage/next_button", "下一题", 64, engine::Color::FromBytes(27, 110, 44));
}

void BuildGameOverDialog() {
  using namespace ScenesScripts::Public::DialogLook;
  // The dialog has a canvas of its own at the dialog order, separate from the game frame's.
  GameObject* canvas = CreateCanvas("ChoiceAnswerGameOverDialog", kDialogCanvasOrder);
  GameObject* root = Filling("choiceAnswerGameOverDialogController", canvas);
  CreateBackdrop("backdrop", root);
  GameObject* card = CreateCard("gameOverCard", root, {1100, 760});
  // Sits on the root that holds both backdrop and card, not on the card alone.
  auto* dialog = root->AddComponent<Controllers::ChoiceAnswerGameOverDialogController>();
  GameObject* picture = CreatePicture("gameOverImage", card, "Images/icon_game_win", {260, 260}, {0, 180});
  dialog->gameOverImage = picture->GetComponent<engine::Image>();
  dialog->gameOverText = CreateLabel("gameOverText", card, Controllers::ChoiceAnswerGameOverDialogController::GameOverText,
                                     72, {900, 120}, {0, -20}, kTextColor, true);
  // The two buttons are centred as a pair at -220 and 220: 440 apart with a width of 380, which
  // leaves 60 between them.
  dialog->restartBtn = CreateCaptionButton("restartBtn", card, ButtonColour::Orange, "restartText", "再玩一次",
                                           {380, 140}, {-220, -230});
  dialog->backToMainBtn = CreateCaptionButton("backToMainBtn", card, ButtonColour::Blue, "backToMainText", "返回",
                                              {380, 140}, {220, -230});
}

void BuildChoiceAnswerScene() {
  ScenesScripts::Public::GameFrame frame = ScenesScripts::Public::BuildGameFrame({});
  GameObject* managers = GameObject::Create("ChoiceAnswerGameManager");
  auto* manager = managers->AddComponent<Manager::ChoiceAnswerGameManager>();
  // Needed for any question to appear: the game manager returns without starting when this loader
  // has no instance.
  managers->AddComponent<Manager::ChoiceAnswerLoadDataManager>();
  manager->backButton = frame.backButton;
  manager->titleText = frame.titleText;
  // The help controller is attached to the button's own object and also given the button
  // reference.
  auto* help = frame.instrumentButton->gameObject()->AddComponent<Controllers::InstrumentTopController>();
  help->instrumentButton = frame.instrumentButton;

  ScenesScripts::Public::AddAnswerProgress(frame.topPanel);
  BuildQuestionPanel(frame.content);
  BuildGameOverDialog();
  // The manager reads the direction again in its Start. The setting must not change in between, or
  // the dialog's title and instructions would differ from the quiz being played.
  const Utils::ChoiceAnswerDirection direction = Utils::ChoiceAnswerDirection::Current();
  ScenesScripts::Public::AddSharedGameDialogs(
      {.title = direction.title,
       .pages = {ScenesScripts::Public::TextPage(direction.instrumentText)},
       .withStartGameButton = true});
}

}  // namespace

// Passes the builder as a function pointer, so registering creates no objects by itself.
void RegisterChoiceAnswerScene() {
  ToolsProject::RegisterScene(ToolsProject::SceneName::ChoiceAnswerScene, BuildChoiceAnswerScene);
}

}  // namespace ScenesScripts::ChoiceAnswerScene
