/*
 * Builds the textbook choice screen in code: title, back button, a panel with three scrolling
 * rows, confirm button and a word/sentence switch. The rows start as empty grids; the builder
 * hands their content transforms and the buttons to ChoiceBookManager, which fills them from the
 * catalogue. BuildRow serves all three rows, steered by a RowSpec.
 */
#include "scenes/choice_book/choice_book_scene.h"

#include <string>

#include "engine/core/canvas.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "scenes/choice_book/choice_book_color_utils.h"
#include "scenes/choice_book/choice_book_manager.h"
#include "scenes/choice_book/confirm_button_script.h"
#include "scenes/choice_book/word_sentence_controller.h"
#include "shell/dialogs/dialog_builders.h"
#include "shell/startup/persistent_objects.h"
#include "shell/ui/ui_parts.h"
#include "shell/scene/scene_loading.h"

namespace ScenesScripts::ChoiceBookScene {
namespace {

using namespace engine;
using namespace Public::UiParts;
using Utils::ChoiceBookColorUtils;

// Pictures of this screen by name.
std::string Art(const std::string& name) { return "Images/ChoiceBook/" + name; }

// Describes one catalogue row; `top` and `height` are in the panel's units, counted from its top
// edge.
struct RowSpec {
  const char* rowName;
  const char* gridName;  // the manager's field for the row
  const char* label;
  const char* labelArt;
  float top, height;
  Vec2 cell;
  bool horizontal;  // one line that scrolls sideways; else columns of three that scroll down
};

// One row of the catalogue: a coloured tag on the left and a scrolling grid of buttons.
RectTransform* BuildRow(GameObject* panel, const RowSpec& spec) {
  // With 50 on each side, 2112 fills the 2212 wide panel. Inside the row the label takes the first
  // 220 units and the view runs from 250 to 2092.
  GameObject* row = Placed(spec.rowName, panel, {50, spec.top}, {2112, spec.height});
  GameObject* tag = Placed("rowLabel", row, {0, 10}, {220, 110});
  AddImage(tag, Art(spec.labelArt), true)->SetRaycastTarget(false);
  Label(tag, "rowLabelText", spec.label, 46, ChoiceBookColorUtils::RowLabelColor,
                        TextAnchor::MiddleCenter, true);

  GameObject* view = Placed("rowScrollView", row, {250, 0}, {1842, spec.height});
  // A transparent image still catches the pointer, so a drag that starts in a gap between buttons
  // scrolls the row.
  view->AddComponent<Image>()->SetColor(Color::clear());  // drag area between the buttons
  // Cuts off the buttons that have scrolled out of the view.
  view->AddComponent<RectMask2D>();

  GameObject* grid = GameObject::CreateUI(spec.gridName, view);
  RectTransform* content = grid->rectTransform();
  // Anchors and pivot share the top left corner, so the grid grows right and down from there as
  // buttons are added, and the first button keeps its place.
  content->SetAnchors({0, 1}, {0, 1});
  content->SetPivot({0, 1});
  content->SetSizeDelta({1842, spec.height});
  auto* layout = grid->AddComponent<GridLayoutGroup>();
  layout->cellSize = spec.cell;
  layout->spacing = {32, 24};
  layout->padding = {4, 4, 8, 8};
  layout->childAlignment = TextAnchor::UpperLeft;
  auto* fitter = grid->AddComponent<ContentSizeFitter>();
  // The fitter follows the grid's contents along the scrolling axis alone; the other axis keeps
  // the size set above. Without it the content would never outgrow the view, and there would be
  // nothing to scroll.
  if (spec.horizontal) {
    layout->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    layout->constraintCount = 1;
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  } else {
    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // Seven books, for example, make rows of 3, 3 and 1, and the grid's height follows the three
    // rows.
    layout->constraintCount = 3;
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  }

  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->content = content;
  scroll->horizontal = spec.horizontal;
  // Exactly one axis scrolls, the one the fitter lets grow.
  scroll->vertical = !spec.horizontal;
  // Clamped stops the content at its edges instead of letting it spring past them.
  scroll->movementType = ScrollRect::MovementType::Clamped;
  return content;
}

Button* BuildBackButton(GameObject* canvas) {
  GameObject* back = Placed("backButton", canvas, {60, 40}, {150, 150});
  AddImage(back, Art("back_button"));
  return back->AddComponent<Button>();
}

Button* BuildConfirmButton(GameObject* canvas) {
  GameObject* confirm = Pinned("confirmButton", canvas, {0.5f, 0}, {0, 40}, {560, 150});
  AddImage(confirm, Art("confirm_button"), true);
  auto* button = confirm->AddComponent<Button>();
  Text* confirmText =
      Label(confirm, "itemText", "确定", 64, ChoiceBookColorUtils::ConfirmTextColor);
  // Holds two looks for the caption, normal and pressed, which differ in text colour and outline
  // width (4 against 2).
  auto* label = confirm->AddComponent<ItemScripts::ChoiceBook::ConfirmButtonScript>();
  label->itemText = confirmText;
  label->normalMaterial = {ChoiceBookColorUtils::ConfirmTextColor, ChoiceBookColorUtils::ConfirmOutlineColor, 4,
                           FontStyle::Bold};
  label->pressedMaterial = {ChoiceBookColorUtils::ConfirmPressedColor, ChoiceBookColorUtils::ConfirmOutlineColor, 2,
                            FontStyle::Bold};
  return button;
}

// The word / sentence switch stays in the tree but hides itself: the app teaches words.
void BuildWordSentenceSwitch(GameObject* canvas) {
  GameObject* switchRoot = Placed("wordSentenceController", canvas, {2100, 60}, {360, 100});
  // Builds one toggle at offset x; both share the same size and pictures.
  auto makeToggle = [&](const char* name, float x) {
    GameObject* t = Placed(name, switchRoot, {x, 0}, {170, 100});
    AddImage(t, Art("option_button"));
    Image* onImage = AddImage(Filling("isOnImage", t), Art("option_selected"));
    // The mark lies over the toggle's own picture, so it must let taps through.
    onImage->SetRaycastTarget(false);
    auto* toggle = t->AddComponent<Toggle>();
    // The toggle shows this picture while it is on and hides it while off.
    toggle->graphic = onImage;
    return toggle;
  };
  auto* words = switchRoot->AddComponent<Controllers::WordSentenceController>();
  words->wordToggleController = makeToggle("wordToggleController", 0);
  // 190 is the first toggle's width of 170 plus a gap of 20; the pair ends at 360, the width of
  // its root.
  words->sentenceToggleController = makeToggle("sentenceToggleController", 190);
}

}  // namespace

// Builds the tree from back to front and adds the manager last, when everything it refers to
// exists.
void BuildChoiceBookScene() {
  Public::EnsurePersistentObjects();

  GameObject* canvas = GameObject::CreateUI("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasScaler>();

  AddImage(FillingScreen("background", canvas), Art("background"));

  GameObject* title = GameObject::CreateUI("titleText", canvas);
  RectTransform* t = title->rectTransform();
  // Stretched between the left and right edges, so a width delta of 0 means full width. The title
  // covers 40 to 190 below the top, just above the panel at 200.
  t->SetAnchors({0, 1}, {1, 1});
  t->SetPivot({0.5f, 1});
  t->SetSizeDelta({0, 150});
  t->SetAnchoredPosition({0, -40});
  Text* titleText = AddText(title, "选择你的课本", 84, ChoiceBookColorUtils::TitleColor,
                            TextAnchor::MiddleCenter, true);
  titleText->SetOutlineColor(ChoiceBookColorUtils::TitleOutlineColor);
  titleText->SetOutlineWidth(5);

  Button* backButton = BuildBackButton(canvas);

  GameObject* panel = Pinned("choicePanel", canvas, {0.5f, 1}, {0, -200}, {2212, 760});
  AddImage(panel, Art("panel"), true);

  // The rows cover 50 to 190, 210 to 350 and 370 to 730 of the 760 high panel. Stages and editions
  // are single lines that scroll sideways; books form the taller grid that scrolls down.
  RectTransform* sections = BuildRow(panel, {"educatedLevelRow", "educatedLevelParentTransform", "学段",
                                             "row_label_blue", 50, 140, ChoiceBookColorUtils::SectionCellSize, true});
  RectTransform* editions = BuildRow(panel, {"versionRow", "versionParentTransform", "版本", "row_label_green", 210,
                                             140, ChoiceBookColorUtils::EditionCellSize, true});
  RectTransform* books = BuildRow(panel, {"bookRow", "bookParentTransform", "课本", "row_label_orange", 370, 360,
                                          ChoiceBookColorUtils::BookCellSize, false});

  Button* confirmButton = BuildConfirmButton(canvas);
  BuildWordSentenceSwitch(canvas);
  // The manager reports network errors through the shared dialog, so that is created before the
  // manager.
  Public::CreateShowDialog();

  auto* manager = canvas->AddComponent<Manager::ChoiceBookManager>();
  // The manager's Start requests the catalogue and its reply fills these rows, so they must be set
  // before it runs; a missing row would leave its buttons without a parent here.
  manager->educatedLevelParentTransform = sections;
  manager->versionParentTransform = editions;
  manager->bookParentTransform = books;
  manager->backButton = backButton;
  manager->confirmButton = confirmButton;
}

void RegisterChoiceBookScene() {
  ToolsProject::RegisterScene(ToolsProject::SceneName::ChoiceBookScene, BuildChoiceBookScene);
}

}  // namespace ScenesScripts::ChoiceBookScene
