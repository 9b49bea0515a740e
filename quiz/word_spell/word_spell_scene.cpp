/*
 * Builds the quiz scene in code: frame, letter button pool, managers, question panel and dialogs.
 * The builders create the widgets first and then store them in the fields of the controllers,
 * which do the work at run time. The question panel's row view and controller share the same word
 * label, delete button and letter lines.
 */
#include "quiz/word_spell/word_spell_scene.h"

#include "engine/core/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "quiz/word_spell/top_panel_controller.h"
#include "quiz/word_spell/word_spell_answer_game_manager.h"
#include "quiz/word_spell/word_spell_answer_load_data_manager.h"
#include "quiz/word_spell/word_spell_color_utils.h"
#include "quiz/word_spell/word_spell_game_over_dialog_controller.h"
#include "quiz/word_spell/word_spell_letter_panel_script.h"
#include "quiz/word_spell/word_spell_panel_controller.h"
#include "shell/dialogs/dialog_look.h"
#include "shell/game_frame/game_frame.h"
#include "shell/pool/object_pool_manager.h"
#include "shell/pool/object_pool_tag.h"
#include "shell/scene/scene_loading.h"
#include "shell/spelling/spelling_widgets.h"
#include "shell/ui/ui_parts.h"

namespace ScenesScripts::WordSpellScene {
namespace {

using engine::GameObject;
using engine::TextAnchor;
using ItemScripts::WordSpell::WordSpellChoiceLetterLinePanelScript;
using ItemScripts::WordSpell::WordSpellLetterPanelScript;
using Tools::ObjectPoolTag;
using Utils::WordSpellColorUtils;
using namespace ScenesScripts::Public::UiParts;

// Content area (below the top bar) from its top edge, in reference units.
constexpr float kMargin = 120;
// The bands stack without overlap: the meaning card covers 20 to 170, the word card 186 to 366,
// and the letter lines start at 390.
constexpr float kMeaningTop = 20, kMeaningHeight = 150;
constexpr float kWordTop = 186, kWordHeight = 180;
// Three lines take 3 * 136 + 2 * 14 = 436 units, so they end 826 below the top edge.
constexpr float kLinesTop = 390, kLineHeight = 136, kLineGap = 14;
constexpr float kButtonHeight = 136;

// Factory handed to the object pool, which calls it for new buttons. The object is named after its
// pool tag, and the tile is as high as a letter line.
GameObject* CreateLetterPanel() {
  GameObject* obj = GameObject::CreateUI(ObjectPoolTag::WordSpellLetterPanel);
  ScenesScripts::Public::SpellingTileLook look;
  look.selectedPicture = "Images/WordSpellPage/letter_selected";
  look.unselectedPicture = "Images/WordSpellPage/letter_unselected";
  look.fontSize = 68;
  look.textColor = WordSpellColorUtils::LetterTextColor;
  look.height = kLineHeight;
  ScenesScripts::Public::BuildSpellingTile(obj, obj->AddComponent<WordSpellLetterPanelScript>(), look);
  return obj;
}

// A card across the content area, `top` below its top edge.
GameObject* Card(const std::string& name, GameObject* parent, float top, float height) {
  // Both anchors lie on the parent's top edge, so the offsets are negative going down: top 20 and
  // height 150 give a card from -170 to -20.
  GameObject* card = Anchored(name, parent, {0, 1}, {1, 1}, {kMargin, -top - height}, {-kMargin, -top});
  // The card is only a backing picture, so it must not catch taps.
  AddImage(card, "Images/ChoiceAnswerPage/question_bg", true)->SetRaycastTarget(false);
  return card;
}

WordSpellChoiceLetterLinePanelScript* Line(const std::string& name, GameObject* parent, int index) {
  GameObject* obj = Anchored(name, parent, {0, 1}, {1, 1}, {0, 0}, {0, 0});
  const float top = index * (kLineHeight + kLineGap);
  obj->rectTransform()->SetOffsetMin({0, -top - kLineHeight});
  obj->rectTransform()->SetOffsetMax({0, -top});
  auto* line = obj->AddComponent<WordSpellChoiceLetterLinePanelScript>();
  // Gives the line the tag of the pool its letter buttons come from; it must match the tag
  // registered in BuildWordSpellScene.
  ScenesScripts::Public::ConfigureSpellingTileLine(obj, line, ObjectPoolTag::WordSpellLetterPanel);
  return line;
}

// Creates the widgets of both states at once, then the two components that drive them. Later
// questions reuse these widgets and just switch parts on and off.
void BuildQuestionPanel(GameObject* content) {
  GameObject* panelObj = Filling("wordSpellPanelController", content);

  GameObject* meaningCard = Card("meaningPanel", panelObj, kMeaningTop, kMeaningHeight);
  engine::Text* meaning = AddText(Anchored("meaningText", meaningCard, {0, 0}, {1, 1}, {50, 10}, {-50, -10}), "", 72,
                                  WordSpellColorUtils::MeaningTextColor, TextAnchor::MiddleCenter, true);

  GameObject* wordCard = Card("wordPanel", panelObj, kWordTop, kWordHeight);
  // The wide side margins keep long words clear of the delete button at the right edge; being
  // equal, they also keep the word centred in its card.
  engine::Text* word = AddText(Anchored("wordText", wordCard, {0, 0}, {1, 1}, {200, 10}, {-200, -10}), "", 104,
                               WordSpellColorUtils::WordTextColor, TextAnchor::MiddleCenter, true);
  engine::Button* deleteButton =
      ScenesScripts::Public::CreateSpellingDeleteButton("deleteButton", wordCard, {1, 0.5f}, {-110, 0}, 136);

  GameObject* options = Anchored("optionPanelObject", panelObj, {0, 0}, {1, 1}, {kMargin, 0}, {-kMargin, -kLinesTop});
  auto* line1 = Line("choiceLetterLinePanelScript1", options, 0);
  auto* line2 = Line("choiceLetterLinePanelScript2", options, 1);
  auto* line3 = Line("choiceLetterLinePanelScript3", options, 2);

  // Takes the same area as the letter lines, which the controller hides when it shows this panel.
  // The 200 at the bottom leaves room for the next button.
  GameObject* answer = Anchored("answerPanelObject", panelObj, {0, 0}, {1, 1}, {kMargin, 200}, {-kMargin, -kLinesTop});
  // Green is just the starting colour; the controller sets text and colour together for each
  // verdict.
  engine::Text* tips = AddText(Pinned("rightOrNoTipsText", answer, {0.5f, 1}, {0, -20}, {1400, 150}), "", 96,
                               WordSpellColorUtils::RightColor, TextAnchor::MiddleCenter, true);
  engine::Text* rightWord = AddText(Pinned("rightWordText", answer, {0.5f, 1}, {0, -190}, {1400, 130}), "", 80,
                                    WordSpellColorUtils::RightWordTextColor, TextAnchor::MiddleCenter, true);

  // The height is 20 + 136 / 2 = 88 for the button's centre, which leaves 20 units below its lower
  // edge.
  GameObject* confirm = Sized("confirmButton", panelObj, {0.5f, 0}, {0, 20 + kButtonHeight / 2}, {460, kButtonHeight});
  engine::Button* confirmButton =
      CaptionButton(confirm, "Images/WordSpellPage/confirm_button", "确认", 68, engine::Color::FromBytes(170, 84, 10));
  // Same place and size as the confirm button, since the controller shows one of the two at a
  // time.
  GameObject* next = Sized("nextButton", panelObj, {0.5f, 0}, {0, 20 + kButtonHeight / 2}, {460, kButtonHeight});
  engine::Button* nextButton =
      CaptionButton(next, "Images/ChoiceAnswerPage/next_button", "下一题", 68, engine::Color::FromBytes(27, 110, 44));

  auto* view = panelObj->AddComponent<ScenesScripts::Public::SpellingRowView>();
  view->wordText = word;
  view->deleteButton = deleteButton;
  view->lines = {line1, line2, line3};

  // The controller's Awake silently skips null fields, so the buttons and the view must be
  // assigned before it runs; otherwise their listeners are never attached.
  auto* panel = panelObj->AddComponent<Controllers::WordSpellPanelController>();
  panel->choiceLetterLinePanelScript1 = line1;
  panel->choiceLetterLinePanelScript2 = line2;
  panel->choiceLetterLinePanelScript3 = line3;
  panel->meaningText = meaning;
  panel->wordText = word;
  panel->deleteButton = deleteButton;
  panel->confirmButton = confirmButton;
  panel->nextButton = nextButton;
  panel->optionPanelObject = options;
  panel->answerPanelObject = answer;
  panel->rightWordText = rightWord;
  panel->rightOrNoTipsText = tips;
  panel->spellingRowView = view;
  // Starts in the answering state, the same one InitView restores for each new word, so no verdict
  // shows before the first word arrives.
  answer->SetActive(false);
  next->SetActive(false);
  deleteButton->gameObject()->SetActive(false);
}

void BuildGameOverDialog() {
  using namespace ScenesScripts::Public::DialogLook;
  GameObject* canvas = CreateCanvas("WordSpellGameOverDialog", kDialogCanvasOrder);
  GameObject* root = Filling("wordSpellGameOverDialogController", canvas);
  CreateBackdrop("backdrop", root);
  GameObject* card = CreateCard("gameOverCard", root, {1100, 760});
  // Sits on the root that holds both backdrop and card, because the controller hides and shows its
  // own object: the two must vanish together.
  auto* dialog = root->AddComponent<Controllers::WordSpellGameOverDialogController>();
  GameObject* picture = CreatePicture("gameOverImage", card, "Images/icon_game_win", {260, 260}, {0, 180});
  dialog->gameOverImage = picture->GetComponent<engine::Image>();
  dialog->gameOverText = CreateLabel("gameOverText", card, Controllers::WordSpellGameOverDialogController::GameOverText,
                                     72, {900, 120}, {0, -20}, kTextColor, true);
  dialog->restartBtn = CreateCaptionButton("restartBtn", card, ButtonColour::Orange, "restartText", "再玩一次",
                                           {380, 140}, {-220, -230});
  dialog->backToMainBtn = CreateCaptionButton("backToMainBtn", card, ButtonColour::Blue, "backToMainText", "返回",
                                              {380, 140}, {220, -230});
}

void BuildWordSpellScene() {
  ScenesScripts::Public::GameFrame frame = ScenesScripts::Public::BuildGameFrame({.title = "拼写风暴"});
  // The letter lines refer to this pool by tag, so the factory is registered before the question
  // panel is built. Without a pool manager this step is skipped.
  if (Tools::ObjectPoolManager::Instance)
    Tools::ObjectPoolManager::Instance->AddPoolItem({ObjectPoolTag::WordSpellLetterPanel, CreateLetterPanel, 30, {}});

  GameObject* managers = GameObject::Create("WordSpellAnswerGameManager");
  managers->AddComponent<Manager::WordSpellAnswerGameManager>();
  managers->AddComponent<Manager::WordSpellAnswerLoadDataManager>();
  // Added to the frame's own top bar, whose buttons the frame has already created, so they are
  // just passed on here.
  auto* top = frame.topPanel->AddComponent<Controllers::TopPanelController>();
  top->backButton = frame.backButton;
  top->instrumentButton = frame.instrumentButton;

  ScenesScripts::Public::AddAnswerProgress(frame.topPanel);
  BuildQuestionPanel(frame.content);
  BuildGameOverDialog();
  ScenesScripts::Public::AddSharedGameDialogs({.title = "拼写风暴",
                                               .pages = {ScenesScripts::Public::TextPage(
                                                   Manager::WordSpellAnswerGameManager::ShowText)},
                                               .withStartGameButton = true});
}

}  // namespace

// Hands over the builder as a function; nothing is built by this call, which has to come before
// the scene is loaded by name.
void RegisterWordSpellScene() {
  ToolsProject::RegisterScene(ToolsProject::SceneName::WordSpellScene, BuildWordSpellScene);
}

}  // namespace ScenesScripts::WordSpellScene
