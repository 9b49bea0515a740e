/*
 * Builds the word browser scene in code and wires its controllers. BuildWordScanScene takes the
 * shared game frame, puts the manager and the word loader on one object, then lays the list page
 * and the detail page over the same content area, leaving the manager to switch between them. The
 * list page doesn't create rows itself: it gives its group controller CreateWordScanItemPanel as
 * the template. Positions are offsets from anchored edges, so many numbers depend on the size of a
 * neighbour and have to change together with it.
 */
#include "quiz/word_scan/word_scan_scene.h"

#include "engine/core/rect_transform.h"
#include "engine/core/scene_manager.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "quiz/word_scan/word_detail_controller.h"
#include "quiz/word_scan/word_item_group_controller.h"
#include "quiz/word_scan/word_scan_color_utils.h"
#include "quiz/word_scan/word_scan_item_script.h"
#include "quiz/word_scan/word_scan_load_data_manager.h"
#include "quiz/word_scan/word_scan_manager.h"
#include "quiz/word_scan/word_scan_panel_controller.h"
#include "shell/game_frame/game_frame.h"
#include "shell/ui/ui_parts.h"
#include "shell/panels/my_toggle_controller.h"
#include "shell/pool/object_pool_tag.h"
#include "shell/scene/scene_loading.h"

namespace ScenesScripts::WordScanScene {
namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using ScenesScripts::Public::MyToggleController;
using Utils::WordScanColorUtils;
using namespace ScenesScripts::Public::UiParts;

constexpr float kRowHeight = 150;
// Sets the height of the toolbar strip and also the top edge of the list board below it, so a
// change moves both.
constexpr float kToolbarHeight = 130;

engine::Button* RoundButton(const std::string& name, GameObject* parent, const std::string& picture, Vec2 anchor,
                            Vec2 position, float size) {
  return MakeButton(Sized(name, parent, anchor, position, {size, size}), picture);
}

// A pill toggle with its label; on shows the pink picture and white text.
MyToggleController* HideToggle(const std::string& name, const std::string& labelName, GameObject* parent,
                               const std::string& caption, engine::Text** label) {
  // Built in the off state: the picture and text colour here match the unselected values given to
  // the controller below.
  GameObject* obj = Centred(name, parent, {}, {360, 110});
  auto* image = AddImage(obj, "Images/WordScanPage/toggle_off", true);
  auto* toggle = obj->AddComponent<engine::Toggle>();
  // The toggle's own transition is switched off because the look comes from the sprites and
  // colours handed to MyToggleController.
  toggle->transition = engine::Selectable::Transition::None;
  *label = Label(obj, labelName, caption, 52, WordScanColorUtils::ToggleOffTextColor, TextAnchor::MiddleCenter, true);
  auto* controller = obj->AddComponent<MyToggleController>();
  controller->toggle = toggle;
  controller->toggleImage = image;
  controller->selectedSprite = engine::Resources::LoadSprite("Images/WordScanPage/toggle_on");
  controller->unSelectedSprite = engine::Resources::LoadSprite("Images/WordScanPage/toggle_off");
  // Must come after the label is created above. The caller receives the same Text through the out
  // parameter, so the controller and the panel share one label.
  controller->toggleText = *label;
  controller->selectedColor = WordScanColorUtils::ToggleOnTextColor;
  controller->unSelectedColor = WordScanColorUtils::ToggleOffTextColor;
  return controller;
}

void BuildListPage(GameObject* page) {
  // A strip across the top of the page, 130 high and inset 160 on both sides.
  GameObject* toolbar = Anchored("toolbarPanel", page, {0, 1}, {1, 1}, {160, -kToolbarHeight}, {-160, 0});
  auto* row = toolbar->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 50;
  row->childAlignment = TextAnchor::MiddleLeft;
  // The layout only places the pills and leaves their 360 by 110 size alone; two of them with the
  // spacing take 360 + 50 + 360 = 770 units.
  row->childControlWidth = row->childControlHeight = false;
  row->childForceExpandWidth = row->childForceExpandHeight = false;
  auto* panel = toolbar->AddComponent<Controllers::WordScanPanelController>();
  engine::Text* wordLabel = nullptr;
  engine::Text* meaningLabel = nullptr;
  panel->hideWordToggleController =
      HideToggle("hideWordToggleController", "hideWordText", toolbar, Controllers::WordScanPanelController::HideWordLabel,
                 &wordLabel);
  panel->hideMeaningToggleController = HideToggle("hideMeaningToggleController", "hideMeaningText", toolbar,
                                                  Controllers::WordScanPanelController::HideMeaningLabel, &meaningLabel);
  // The panel needs the labels as well as the toggles because it changes their wording between
  // hide and show.
  panel->hideWordText = wordLabel;
  panel->hideMeaningText = meaningLabel;

  // The top offset is -130 - 10 = -140, which leaves a gap of 10 under the toolbar.
  GameObject* board = Anchored("wordListPanel", page, {0, 0}, {1, 1}, {140, 40}, {-140, -kToolbarHeight - 10});
  AddImage(board, "Images/WordScanPage/list_panel", true)->SetRaycastTarget(false);
  GameObject* view = Anchored("wordScrollView", board, {0, 0}, {1, 1}, {24, 24}, {-24, -24});
  view->AddComponent<engine::Image>()->SetColor(engine::Color::clear());  // drag area between rows
  // Clips the rows that have scrolled beyond the view.
  view->AddComponent<engine::RectMask2D>();
  GameObject* content = GameObject::CreateUI("wordItemGroup", view);
  engine::RectTransform* contentRect = content->rectTransform();
  contentRect->SetAnchors({0, 1}, {1, 1});
  // The pivot is on the top edge, so the content grows downwards as rows are added and the first
  // row keeps its place.
  contentRect->SetPivot({0.5f, 1});
  contentRect->SetSizeDelta({0, 0});
  auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
  column->padding = {16, 16, 16, 16};
  column->spacing = 14;
  column->childControlWidth = true;
  // Width comes from the column, height from the row itself: a row is created with width 0 and
  // height kRowHeight, and this pair of settings makes that work.
  column->childControlHeight = false;
  column->childForceExpandHeight = false;
  // Gives the content the height of its rows, which the scroll range depends on. Three rows need
  // 16 + 3 * 150 + 2 * 14 + 16 = 510 units.
  content->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->content = contentRect;
  scroll->horizontal = false;

  auto* group = view->AddComponent<Controllers::WordItemGroupController>();
  group->wordItemGroup = content;
  // The function itself is stored, not a row, so the group can make as many rows as it needs.
  group->rowTemplate = CreateWordScanItemPanel;
}

// A block of the detail column with a fixed height.
GameObject* Block(const std::string& name, GameObject* parent, float height) {
  GameObject* obj = Centred(name, parent, {}, {0, height});
  // The detail column controls the heights of its children, so the height in the rect alone would
  // not hold; the layout element states it as the preferred height.
  obj->AddComponent<engine::LayoutElement>()->preferredHeightValue = height;
  return obj;
}

engine::Text* Line(const std::string& name, GameObject* parent, int fontSize, engine::Color color, bool bold = false) {
  // The zero size is only a start value: the detail column sets the width and takes the height
  // from the text.
  return AddText(Centred(name, parent, {}, {0, 0}), "", fontSize, color, TextAnchor::MiddleLeft, bold);
}

// Fills every reference of the detail controller that this page provides; the texts start empty
// and wait for a word. The arrows sit at the page's left and right edges, and the card is inset
// 220 on both sides to leave room for them.
void BuildDetailPage(GameObject* page) {
  auto* detail = page->AddComponent<Controllers::WordDetailController>();
  detail->imageDefaultSprite = engine::Resources::LoadSprite("Images/WordScanPage/image_default");
  detail->preWordButton = RoundButton("preWordButton", page, "Images/WordScanPage/pre_button", {0, 0.5f}, {110, 0}, 150);
  detail->nextWordButton =
      RoundButton("nextWordButton", page, "Images/WordScanPage/next_button", {1, 0.5f}, {-110, 0}, 150);

  GameObject* card = Anchored("detailCard", page, {0, 0}, {1, 1}, {220, 40}, {-220, -20});
  AddImage(card, "Images/WordScanPage/list_panel", true)->SetRaycastTarget(false);
  GameObject* content = Filling("detailPanel", card);
  detail->detailPanel = content;

  GameObject* picture = Placed("wordImageFrame", content, {50, 50}, {520, 520});
  detail->wordImage = AddImage(Filling("wordImage", picture), "Images/WordScanPage/image_default");
  detail->wordImage->SetPreserveAspect(true);
  detail->wordImage->SetRaycastTarget(false);
  // Starts 20 below the picture, which ends at 50 + 520 = 570, and has the same width.
  GameObject* caption = Placed("wordCaption", content, {50, 590}, {520, 110});
  AddImage(caption, "Images/GameFrame/chip_bg", true)->SetRaycastTarget(false);
  detail->wordText = Label(caption, "wordText", "", 64, WordScanColorUtils::WordTextColor, TextAnchor::MiddleCenter, true);
  detail->wordText->SetBestFit(true, 32);

  // The left offset of 630 clears the picture column, which ends at 50 + 520 = 570, by 60 units.
  GameObject* column = Anchored("wordInfoPanel", content, {0, 0}, {1, 1}, {630, 40}, {-50, -40});
  // Texts take the height they need (a long meaning wraps onto a second line).
  auto* layout = column->AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing = 14;
  layout->childControlWidth = true;
  // Needed for the wrapping texts, and the reason why the fixed panels go through Block. The
  // blocks of 140, 360 and 150 take 650 units before spacing and the two text lines.
  layout->childControlHeight = true;
  layout->childForceExpandHeight = false;

  GameObject* head = Block("wordHeadPanel", column, 140);
  // The right offset of 170 keeps the word clear of the 130-unit speaker button in the same head
  // panel.
  detail->titleWordText = AddText(Anchored("titleWordText", head, {0, 0}, {1, 1}, {0, 0}, {-170, 0}), "", 104,
                                  WordScanColorUtils::WordTextColor, TextAnchor::MiddleLeft, true);
  detail->titleWordText->SetBestFit(true, 48);  // a long word shrinks rather than being cut
  detail->soundButton = RoundButton("soundButton", head, "Images/WordScanPage/speaker_button", {1, 0.5f}, {-70, 0}, 130);
  detail->wordPronunciationText = Line("wordPronunciationText", column, 58, WordScanColorUtils::PronunciationTextColor);
  detail->wordMeaningText = Line("wordMeaningText", column, 58, WordScanColorUtils::MeaningTextColor, true);

  GameObject* sentences = Block("wordSentencePanel", column, 360);
  AddImage(sentences, "Images/WordScanPage/section_bg", true)->SetRaycastTarget(false);
  AddText(Placed("sentenceTitle", sentences, {36, 14}, {400, 70}), "例句", 50, WordScanColorUtils::SectionTitleColor,
          TextAnchor::MiddleLeft, true);
  // The text starts 86 below the panel's top, just under the title, which ends at 14 + 70 = 84.
  // The 150 units on the right are left to the two speaker buttons.
  engine::Text* sentenceText = AddText(Anchored("wordSentenceText", sentences, {0, 0}, {1, 1}, {36, 16}, {-150, -86}),
                                       "", 44, WordScanColorUtils::WordTextColor, TextAnchor::UpperLeft);
  sentenceText->SetLineSpacing(1.15f);
  sentenceText->SetBestFit(true, 26);  // two long sentences wrap and shrink inside the panel
  // The controller gets the panel as well as its text, so the section can be handled as a whole;
  // the roots panel below is passed in the same way.
  detail->wordSentencePanel = sentences;
  detail->wordSentenceText = sentenceText;
  detail->voiceSentence1Button =
      RoundButton("voiceSentence1Button", sentences, "Images/WordScanPage/speaker_button", {1, 1}, {-75, -130}, 100);
  // Placed 125 below the first button, which leaves 25 units between the two 100-unit buttons.
  detail->voiceSentence2Button =
      RoundButton("voiceSentence2Button", sentences, "Images/WordScanPage/speaker_button", {1, 1}, {-75, -255}, 100);

  GameObject* roots = Block("wordRootsAffixesPanel", column, 150);
  AddImage(roots, "Images/WordScanPage/section_bg", true)->SetRaycastTarget(false);
  AddText(Placed("rootsAffixesTitle", roots, {36, 10}, {400, 64}), "词根词缀", 48, WordScanColorUtils::SectionTitleColor,
          TextAnchor::MiddleLeft, true);
  detail->wordRootsAffixesPanel = roots;
  // The top offset matches the end of the title, 10 + 64 = 74, leaving 150 - 74 - 10 = 66 units
  // for the text.
  detail->wordRootsAffixesText = AddText(Anchored("wordRootsAffixesText", roots, {0, 0}, {1, 1}, {36, 10}, {-36, -74}),
                                         "", 44, WordScanColorUtils::WordTextColor, TextAnchor::UpperLeft);
  detail->wordRootsAffixesText->SetBestFit(true, 26);
}

void BuildTimer(GameObject* topPanel, Manager::WordScanManager* manager) {
  // The x position is 260 plus half of the chip's width of 300. Change the 150 along with the
  // width to keep the left edge in place.
  GameObject* chip = Sized("timePanel", topPanel, {0, 0.5f}, {260 + 150, 0}, {300, 110});
  AddImage(chip, "Images/GameFrame/chip_bg", true)->SetRaycastTarget(false);
  AddImage(Placed("clockImage", chip, {22, 17}, {76, 76}), "Images/WordScanPage/clock")->SetRaycastTarget(false);
  // Starts just right of the clock, which ends at 22 + 76 = 98. The initial text equals what the
  // manager's FormatTime gives for zero seconds.
  manager->timeText = AddText(Anchored("timeText", chip, {0, 0}, {1, 1}, {100, 0}, {-20, 0}), "00:00", 58,
                              WordScanColorUtils::TimerTextColor, TextAnchor::MiddleCenter, true);
}

void BuildWordScanScene() {
  // Comes first because the buttons, the title, the top panel and the content area used below all
  // belong to this frame.
  ScenesScripts::Public::GameFrame frame = ScenesScripts::Public::BuildGameFrame({});

  GameObject* managers = GameObject::Create("WordScanManager");
  auto* manager = managers->AddComponent<Manager::WordScanManager>();
  managers->AddComponent<Manager::WordScanLoadDataManager>();
  manager->backButton = frame.backButton;
  manager->instrumentButton = frame.instrumentButton;
  manager->titleText = frame.titleText;
  BuildTimer(frame.topPanel, manager);

  // Both pages fill the same area and would overlap; the manager's SetPageType leaves just one of
  // them active.
  GameObject* listPage = Filling("wordScanPanel", frame.content);
  BuildListPage(listPage);
  GameObject* detailPage = Filling("wordDetailPanel", frame.content);
  BuildDetailPage(detailPage);
  manager->wordScanPanel = listPage;
  manager->wordDetailPanel = detailPage;

  // Uses the manager's ShowText, the same text that its help button and first-visit instructions
  // use.
  ScenesScripts::Public::AddSharedGameDialogs(
      {.title = "单词浏览", .pages = {ScenesScripts::Public::TextPage(Manager::WordScanManager::ShowText)}, .withStartGameButton = true});
}

}  // namespace

GameObject* CreateWordScanItemPanel() {
  // Lives until the return, so the whole row is built inside the scope.
  engine::BuildScope scope;
  // Created without a parent and named with its pool tag. The width of 0 is filled in by the list
  // column, which keeps the height.
  GameObject* row = Centred(Tools::ObjectPoolTag::WordScanItemPanel, nullptr, {}, {0, kRowHeight});
  auto* item = row->AddComponent<ItemScripts::WordScan::WordScanItemScript>();
  item->wordItemImage = AddImage(row, ItemScripts::WordScan::WordScanItemScript::YellowBackground, true);
  item->wordItemImage->SetRaycastTarget(false);
  // The word has the left half and stops 20 short of the middle; the meaning starts 10 past it.
  item->wordText = AddText(Anchored("wordText", row, {0, 0}, {0.5f, 1}, {50, 0}, {-20, 0}), "", 56,
                           WordScanColorUtils::WordTextColor, TextAnchor::MiddleLeft, true);
  item->wordText->SetBestFit(true, 30);
  // The right offset of 320 reserves space for the two buttons, whose positions are 140 apart and
  // whose size is 110, so 30 units remain between them.
  item->meaningText = AddText(Anchored("meaningText", row, {0.5f, 0}, {1, 1}, {10, 0}, {-320, 0}), "", 52,
                              WordScanColorUtils::MeaningTextColor, TextAnchor::MiddleLeft);
  item->meaningText->SetBestFit(true, 28);  // a long meaning wraps, then shrinks, inside its half
  item->soundPlayButton =
      RoundButton("soundPlayButton", row, "Images/WordScanPage/speaker_button", {1, 0.5f}, {-230, 0}, 110);
  item->wordDetailButton =
      RoundButton("wordDetailButton", row, "Images/WordScanPage/detail_button", {1, 0.5f}, {-90, 0}, 110);
  return row;
}

// Passes the builder as a function. BuildWordScanScene is local to this source file, so this
// registration is how other code reaches it.
void RegisterWordScanScene() {
  ToolsProject::RegisterScene(ToolsProject::SceneName::WordScanScene, BuildWordScanScene);
}

}  // namespace ScenesScripts::WordScanScene
