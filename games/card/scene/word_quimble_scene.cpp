/*
 * Builds the card table's object tree in code and registers the builder under the scene's name.
 * BuildWordQuimbleScene creates the frame, the pools and the managers, then lays out seats, centre
 * and hand inside the frame's content. The rectangles returned by those steps go to BuildFlights,
 * which sets where moving cards start and land. The three question and colour dialogs follow on
 * canvases of their own. The builders store the widgets they make in the controllers' fields, so
 * layout and wiring are decided here and behaviour in the controllers.
 */
#include "games/card/scene/word_quimble_scene.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/card/scene/answer_question_spell_controller.h"
#include "games/card/scene/card_flight_controllers.h"
#include "games/card/scene/center_card_parent_controller.h"
#include "games/card/scene/change_color_dialog_controller.h"
#include "games/card/scene/choice_answer_dialog_controller.h"
#include "games/card/scene/human_player_hand_card_controller.h"
#include "games/card/scene/main_game_manager.h"
#include "games/card/scene/play_card_item_script.h"
#include "games/card/scene/play_card_manager.h"
#include "games/card/scene/play_card_prefab.h"
#include "games/card/scene/player_head_name_script.h"
#include "games/card/scene/table_marks_controllers.h"
#include "games/card/scene/word_quimble_color_utils.h"
#include "shell/dialogs/dialog_look.h"
#include "shell/game_frame/game_frame.h"
#include "shell/panels/progress_bar_controller.h"
#include "shell/pool/object_pool_tag.h"
#include "shell/scene/scene_loading.h"
#include "shell/spelling/spelling_row_view.h"
#include "shell/spelling/spelling_tile_line_script.h"
#include "shell/spelling/spelling_widgets.h"
#include "shell/table/table_builders.h"
#include "shell/table/table_progress_bars_controller.h"
#include "shell/table/table_seats_controller.h"
#include "shell/ui/ui_parts.h"

namespace ScenesScripts::WordQuimbleScene {
namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using ItemScripts::WordQuimble::PlayCardItemScript;
using ItemScripts::WordQuimble::PlayerHeadNameScript;
using Utils::WordQuimbleColorUtils;
using namespace ScenesScripts::Public::UiParts;
namespace Look = ScenesScripts::Public::DialogLook;

constexpr const char* kTitle = "单词糯团牌";
constexpr Vec2 kCentreCardSize{220, 320};
// Nearly the same proportions as the pile, 150/218 and 220/320 both being about 0.69, so the deck
// looks like a smaller card.
constexpr Vec2 kDeckSize{150, 218};
constexpr float kCentreY = 90;  // the centre pile sits this far above the content's middle

// Carries the seats' card rectangles from BuildSeats to BuildFlights; the index is the seat
// number.
struct Seats {
  std::vector<engine::Ref<engine::RectTransform>> cardParents;  // in seat order
};

// Seat 0 (the user) bottom left above the hand, then clockwise: left, top, right.
Seats BuildSeats(GameObject* content) {
  GameObject* seats = Filling("allPlayerHeadNameController", content);
  struct Place {
    Vec2 anchor;
    Vec2 position;
  };
  // Offsets count from the anchor with y pointing up, so {0, 1} with {255, -330} means 255 right
  // of and 330 below the content's top left corner. The order of entries is the seat order.
  const Place places[] = {{{0, 0}, {255, 460}}, {{0, 1}, {255, -330}}, {{0.5f, 1}, {0, -100}}, {{1, 1}, {-255, -330}}};
  Seats result;
  for (int k = 0; k < 4; ++k) {
    // The shared builder is instantiated with this game's panel script, which is what gives the
    // returned seat its headStopImage field.
    auto* seat = ScenesScripts::Public::BuildSeatPanel<PlayerHeadNameScript>(
        seats, "playerHeadName" + std::to_string(k), places[k].anchor, places[k].position,
        {.countTextName = "cardNumText", .countImageName = "cardNumImage", .countIcon = "Images/WordQuimblePage/card_back"});
    GameObject* stop = Sized("headStopImage", seat->gameObject(), {0, 0.5f}, {92, 14}, {120, 120});
    AddImage(stop, "Images/WordQuimblePage/skip_mark")->SetRaycastTarget(false);
    seat->headStopImage = stop;
    result.cardParents.emplace_back(seat->playerHandCardParentRectTransform);
  }
  seats->AddComponent<ScenesScripts::Public::TableSeatsController>();
  seats->AddComponent<ScenesScripts::Public::TableProgressBarsController>();
  return result;
}

// The two ends of card flights at the table's middle: played cards go to target, dealt cards leave
// from deck. Both pointers are borrowed from objects in the scene.
struct Centre {
  engine::RectTransform* target = nullptr;
  engine::RectTransform* deck = nullptr;
};

Centre BuildCentre(GameObject* content) {
  Centre centre;
  // The direction of play: turning arrows on a disc beside the pile (small, so turning
  // them every frame stays cheap on a software renderer).
  GameObject* disc = Sized("reverseDeckDisc", content, {0.5f, 0.5f}, {205, kCentreY - 100}, {150, 150});
  AddImage(disc, "Images/WordQuimblePage/mark_circle", false, engine::Color::FromBytes(255, 255, 255, 200))
      ->SetRaycastTarget(false);
  // The ring has to stay a direct child of the disc, because ReverseDeckController shows and hides
  // the parent of its image. Placed straight under content, it would switch off the whole table.
  GameObject* ring = Sized("reverseDeckImage", disc, {0.5f, 0.5f}, {0, 0}, {130, 130});
  auto* ringImage = AddImage(ring, "Images/WordQuimblePage/direction", false, engine::Color::FromBytes(57, 73, 171));
  ringImage->SetRaycastTarget(false);
  // The controller sits on content and not on the disc it hides, so hiding the disc leaves the
  // controller itself active.
  auto* reverse = content->AddComponent<Controllers::ReverseDeckController>();
  reverse->reverseDeckImage = ringImage;

  GameObject* deck = Sized("centerCardDeckTransform", content, {0.5f, 0.5f}, {-210, kCentreY}, kDeckSize);
  AddImage(deck, "Images/WordQuimblePage/card_back")->SetRaycastTarget(false);
  centre.deck = deck->rectTransform();

  GameObject* pile = Sized("centerCardParent", content, {0.5f, 0.5f}, {0, kCentreY}, kCentreCardSize);
  GameObject* place = Filling("playCardItemTransform", pile);
  // The same rectangle serves as the flights' target and as the place for the centre card, so a
  // flying card lands where the resting one lies.
  centre.target = place->rectTransform();
  auto* pileController = pile->AddComponent<Controllers::CenterCardParentController>();
  pileController->playCardItemTransform = centre.target;

  // The draw-two badge on the pile's top right corner.
  GameObject* badge = Sized("plusNumBg", content, {0.5f, 0.5f}, {150, kCentreY + 150}, {150, 110});
  // The badge is centred at (150, 240) while the pile's corner is at (110, 250), so it overlaps
  // the corner and sticks out to the right.
  AddImage(badge, "Images/WordQuimblePage/badge", true)->SetRaycastTarget(false);
  // The "+2" is a starting text; SetPlusNumText replaces it with the real count.
  engine::Text* count = Label(badge, "plusNumText", "+2", 60, engine::Color::white(), TextAnchor::MiddleCenter, true);
  auto* plus = content->AddComponent<Controllers::PlusNumController>();
  plus->plusNumBg = badge;
  plus->plusNumText = count;

  // The note shown while a computer seat chooses a colour.
  GameObject* note = Sized("changeColorOtherAIDialog", content, {0.5f, 0.5f}, {0, kCentreY - 230}, {480, 100});
  // The note is centred at y -140 and 100 high, so its top is at -90, 20 below the pile's bottom
  // edge at -70.
  AddImage(note, "Images/Table/seat_bg", true)->SetRaycastTarget(false);
  engine::Text* noteText =
      Label(note, "changeColorOtherAIText", "", 40, WordQuimbleColorUtils::TableText, TextAnchor::MiddleCenter, true);
  auto* waiting = content->AddComponent<Controllers::ChangeColorOtherAIDialogController>();
  waiting->dialog = note;
  waiting->text = noteText;
  return centre;
}

// Makes a holder at the content's bottom right corner and puts a button of the same size in it.
// Since the anchor is the right edge, a negative x moves the button into the table.
engine::Button* TableButton(const std::string& name, GameObject* parent, Look::ButtonColour colour,
                            const std::string& caption, Vec2 position) {
  GameObject* holder = Sized(name + "Holder", parent, {1, 0}, position, {270, 124});
  return Look::CreateCaptionButton(name, holder, colour, name + "Text", caption, {270, 124}, {0, 0});
}

// Returns the hand area so that dealt cards can fly to it. The buttons are children of content,
// not of the area, so the area holds no buttons among its cards.
engine::RectTransform* BuildHand(GameObject* content) {
  GameObject* area = Anchored("playerHandAreaRectTransform", content, {0, 0}, {1, 0}, {40, 10}, {-40, 310});
  auto* hand = area->AddComponent<Controllers::HumanPlayerHandCardController>();
  hand->playerHandAreaRectTransform = area->rectTransform();
  hand->drawCardButton = TableButton("drawCardButton", content, Look::ButtonColour::Orange, "摸牌", {-175, 440});
  // Draw and play share one position, so they have to be shown in turn and not together. Cancel is
  // 300 to the left, which leaves a gap of 30 between buttons 270 wide.
  hand->playCardButton = TableButton("playCardButton", content, Look::ButtonColour::Green, "出牌", {-175, 440});
  hand->cancelButton = TableButton("cancelButton", content, Look::ButtonColour::Blue, "不出", {-475, 440});
  return area->rectTransform();
}

// Gives both flight controllers their end points, indexed by seat. It needs the finished seats,
// centre and hand, so it runs after they are built.
void BuildFlights(GameObject* content, const Seats& seats, const Centre& centre, engine::RectTransform* handArea) {
  auto* toCentre = content->AddComponent<Controllers::AllPlayerMoveToCenterController>();
  toCentre->centerCardRectTransform = centre.target;
  toCentre->seatCardRectTransforms = seats.cardParents;
  auto* toHand = content->AddComponent<Controllers::AllPlayerMoveToHandController>();
  toHand->centerCardDeckTransform = centre.deck;
  toHand->rectTransformList = seats.cardParents;
  // Cards dealt to the user land in the hand area instead of at the seat panel. The change is made
  // on this list alone, so cards the user plays still have the panel's rectangle in
  // seatCardRectTransforms. Index 0 exists because BuildSeats adds four entries.
  toHand->rectTransformList[0] = handArea;
}

// ---- dialogs ----

// A question or colour dialog: its own canvas under the pause panel, the controller's
// object, and a hidden-by-the-controller "dialog" panel with a backdrop and a card.
template <class Controller>
struct DialogShell {
  Controller* controller;
  GameObject* panel;
  GameObject* card;
};

// Builds the common part of a dialog and returns the pieces its caller fills. The caller still has
// to assign the panel to the controller's dialog field, which the three builders below do as their
// last step.
template <class Controller>
DialogShell<Controller> BuildDialogShell(const std::string& canvasName, const std::string& controllerName,
                                         const std::string& cardName, Vec2 cardSize) {
  // The three dialogs get the same order, 20 below the shared dialog canvas, so nothing here ranks
  // one of them above another.
  GameObject* canvas = Look::CreateCanvas(canvasName, Look::kDialogCanvasOrder - 20);
  GameObject* root = Filling(controllerName, canvas);
  auto* controller = root->AddComponent<Controller>();
  // The panel is a child of the controller's object, so hiding it leaves the controller active and
  // able to show it again.
  GameObject* panel = Filling("dialog", root);
  // The backdrop is added before the card so that it lies behind it.
  Look::CreateBackdrop("backdrop", panel);
  return {controller, panel, Look::CreateCard(cardName, panel, cardSize)};
}

void BuildColourDialog() {
  const auto shell = BuildDialogShell<Controllers::ChangeColorDialogController>(
      "ChangeColorDialog", "changeColorDialogController", "changeColorCard", {1260, 620});
  auto* dialog = shell.controller;
  GameObject* panel = shell.panel;
  GameObject* card = shell.card;
  dialog->titleText =
      Look::CreateLabel("titleText", card, Controllers::ChangeColorDialogController::TitleText, 64, {1100, 110}, {0, 220},
                        Look::kTextColor, true);
  using ScenesScripts::Public::CardColorType;
  // The arrays colours, slots and names are read with the same index. Reordering one of them alone
  // would put one colour's look on another colour's button.
  const CardColorType colours[] = {CardColorType::RedType, CardColorType::BlueType, CardColorType::GreenType,
                                   CardColorType::YellowType};
  // Holds the addresses of the controller's fields so that the loop can store each new button in
  // the right one.
  engine::Ref<engine::Button>* slots[] = {&dialog->redButton, &dialog->blueButton, &dialog->greenButton,
                                          &dialog->yellowButton};
  const char* names[] = {"redButton", "blueButton", "greenButton", "yellowButton"};
  for (int k = 0; k < 4; ++k) {
    // The centres fall at -435, -145, 145 and 435, symmetric about the card's middle; with a width
    // of 250 this leaves 40 between buttons.
    GameObject* obj = Centred(names[k], card, {-435.f + 290.f * k, -50}, {250, 330});
    engine::Button* button = MakeButton(obj, "Images/WordQuimblePage/card_frame", true);
    // MakeButton has already put the image on this object, so this has to come after it. The
    // shared frame picture is tinted instead of having one picture per colour.
    obj->GetComponent<engine::Image>()->SetColor(WordQuimbleColorUtils::CardColor(colours[k]));
    AddImage(Sized("colourMark", obj, {0.5f, 0.5f}, {0, 40}, {140, 140}), WordQuimbleColorUtils::MarkSprite(colours[k]))
        ->SetRaycastTarget(false);
    engine::Text* label = Label(Anchored("colourNameArea", obj, {0, 0}, {1, 0}, {0, 16}, {0, 100}), "colourName",
                                WordQuimbleColorUtils::ColourName(colours[k]), 54, engine::Color::white(),
                                TextAnchor::MiddleCenter, true);
    // The dark outline keeps the white name readable on the lighter fills, such as yellow.
    label->SetOutlineColor(engine::Color{0, 0, 0, 0.4f});
    label->SetOutlineWidth(3);
    *slots[k] = button;
  }
  dialog->dialog = panel;
}

void BuildChoiceDialog() {
  const auto shell = BuildDialogShell<Controllers::ChoiceAnswerDialogController>(
      "ChoiceAnswerDialog", "choiceAnswerDialogController", "choiceAnswerCard", {1480, 900});
  auto* dialog = shell.controller;
  GameObject* panel = shell.panel;
  GameObject* card = shell.card;
  dialog->titleText = Look::CreateLabel("titleText", card, "", 44, {1320, 80}, {0, 360}, Look::kTextColor, true);
  dialog->questionText = Look::CreateLabel("questionText", card, "", 84, {1320, 150}, {0, 240}, Look::kTextColor, true);
  for (int k = 0; k < 4; ++k) {
    // Fills a grid of two by two in reading order: even k goes left, odd k right, and the first
    // two on top. For example, k = 2 gives (-345, -190), the lower left. Panels of 660 by 200 are
    // then 30 apart in both directions.
    const Vec2 at{k % 2 == 0 ? -345.f : 345.f, k < 2 ? 40.f : -190.f};
    GameObject* obj = Centred("answerPanel" + std::to_string(k), card, at, {660, 200});
    auto* answer = obj->AddComponent<ItemScripts::WordQuimble::WordQuimbleAnswerPanelScript>();
    answer->answerButton = MakeButton(obj, "Images/WordQuimblePage/card_frame", true);
    // The background is the button's own image, kept so that the answer panel can be recoloured;
    // MakeButton must run first.
    answer->answerImage = obj->GetComponent<engine::Image>();
    answer->answerText = AddText(Anchored("answerText", obj, {0, 0}, {1, 1}, {24, 56}, {-24, -8}), "", 54,
                                 WordQuimbleColorUtils::NormalAnswerTextColor, TextAnchor::MiddleCenter, true);
    for (int h = 0; h < 4; ++h) {
      // One head for each of the four seats, so an option can show them even if everyone picks it.
      // The centres are -105, -35, 35 and 105, which leaves 10 between heads 60 wide.
      GameObject* head = Sized("head_" + std::to_string(h + 1), obj, {0.5f, 0}, {-105.f + 70.f * h, 38}, {60, 60});
      engine::Image* image = AddImage(head, "Images/PublicPage/default_avatar");
      image->SetRaycastTarget(false);
      answer->heads.emplace_back(image);
    }
    // Panels are added in the order of k, so the position in the list matches the place in the
    // grid.
    dialog->answerPanelScriptList.emplace_back(answer);
  }
  dialog->dialog = panel;
}

void BuildSpellDialog() {
  const auto shell = BuildDialogShell<Controllers::AnswerQuestionSpellController>(
      "AnswerQuestionSpellDialog", "answerQuestionSpellController", "answerQuestionSpellCard", {1480, 940});
  auto* dialog = shell.controller;
  GameObject* panel = shell.panel;
  GameObject* card = shell.card;
  // This title is constant, so the label is not stored in the controller, unlike the meaning below
  // it.
  Look::CreateLabel("titleText", card, Controllers::AnswerQuestionSpellController::TitleText, 44, {1320, 80}, {0, 380},
                    Look::kTextColor, true);
  dialog->meaningText = Look::CreateLabel("meaningText", card, "", 60, {1320, 100}, {0, 310}, Look::kTextColor, true);

  // The row view gathers the typed word, the delete button and the two tile lines, and is handed
  // to the dialog's controller at the end.
  auto* row = card->AddComponent<ScenesScripts::Public::SpellingRowView>();
  row->wordText = Label(Centred("wordTextArea", card, {0, 175}, {1100, 130}), "wordText", "", 96, Look::kTextColor,
                        TextAnchor::MiddleCenter, true);
  row->deleteButton = ScenesScripts::Public::CreateSpellingDeleteButton("deleteButton", card, {0.5f, 0.5f}, {620, 175}, 110);

  GameObject* options = Anchored("optionPanelObject", card, {0, 0}, {1, 1}, {40, 40}, {-40, -400});
  for (int k = 0; k < 2; ++k) {
    // Each line is 124 high and starts 144 below the one before: the first covers 0 to 124 from
    // the top, the second 144 to 268, with a gap of 20.
    const float top = 144.f * static_cast<float>(k);
    GameObject* obj = Anchored("choiceLetterLinePanelScript" + std::to_string(k + 1), options, {0, 1}, {1, 1},
                               {0, -top - 124}, {0, -top});
    auto* line = obj->AddComponent<ScenesScripts::Public::SpellingTileLineScript>();
    // The tag has to be one that RegisterWordQuimblePools registers, as the lines' tiles are named
    // by it.
    ScenesScripts::Public::ConfigureSpellingTileLine(obj, line, Tools::ObjectPoolTag::WordQuimbleLetterPanel);
    row->lines.emplace_back(line);
  }
  GameObject* confirm = Sized("confirmHolder", options, {0.5f, 0}, {0, 90}, {320, 120});
  dialog->confirmButton = Look::CreateCaptionButton("confirmButton", confirm, Look::ButtonColour::Green, "confirmText",
                                                    "确定", {320, 120}, {0, 0});
  dialog->optionPanelObject = options;

  // The result panel takes exactly the same rectangle as the options, so the two are alternatives:
  // the tiles while spelling, the result afterwards.
  GameObject* result = Anchored("rightWordPanelObject", card, {0, 0}, {1, 1}, {40, 40}, {-40, -400});
  dialog->rightOrNoTipsText = AddText(Anchored("rightOrNoTipsText", result, {0, 1}, {1, 1}, {0, -110}, {0, 0}), "", 72,
                                      WordQuimbleColorUtils::RightColor, TextAnchor::MiddleCenter, true);
  dialog->rightWordText = AddText(Anchored("rightWordText", result, {0, 1}, {1, 1}, {0, -200}, {0, -110}), "", 60,
                                  Look::kTextColor, TextAnchor::MiddleCenter, true);
  const char* rowNames[] = {"rightPersonImageList", "errorPersonImageList"};
  const char* rowLabels[] = {"答对：", "答错："};
  for (int r = 0; r < 2; ++r) {
    // Row 0 runs from 210 to 300 below the top and row 1 from 310 to 400, both under the right
    // word, which ends at 200.
    GameObject* line = Anchored(rowNames[r], result, {0, 1}, {1, 1}, {0, -300.f - 100.f * r}, {0, -210.f - 100.f * r});
    AddText(Anchored("label", line, {0.5f, 0}, {0.5f, 1}, {-380, 0}, {-180, 0}), rowLabels[r], 48, Look::kTextColor,
            TextAnchor::MiddleRight, true);
    // Each row has room for four heads, because the seats may all be right or all be wrong.
    for (int h = 0; h < 4; ++h) {
      engine::Image* head =
          AddImage(Sized("head_" + std::to_string(h + 1), line, {0.5f, 0.5f}, {-110.f + 100.f * h, 0}, {84, 84}),
                   "Images/PublicPage/default_avatar");
      head->SetRaycastTarget(false);
      (r == 0 ? dialog->rightPersonImageList : dialog->errorPersonImageList).emplace_back(head);
    }
  }
  dialog->rightWordPanelObject = result;
  dialog->spellingRowView = row;
  dialog->dialog = panel;
}

}  // namespace

// The order matters: the frame supplies the content that the table is built in, and the pools are
// registered before the dialogs that name their tags.
void BuildWordQuimbleScene() {
  ScenesScripts::Public::GameFrame frame = ScenesScripts::Public::BuildGameFrame({.title = kTitle});
  RegisterWordQuimblePools();
  GameObject* managers = GameObject::Create("MainGameManager");
  managers->AddComponent<Manager::MainGameManager>();
  managers->AddComponent<Manager::PlayCardManager>();

  GameObject* content = frame.content;
  const Seats seats = BuildSeats(content);
  const Centre centre = BuildCentre(content);
  // BuildHand runs as an argument, so the hand and its buttons exist before BuildFlights starts.
  BuildFlights(content, seats, centre, BuildHand(content));

  ScenesScripts::Public::BuildTableTopBar(frame, {.pausedCaption = "继续", .instructionsText = Manager::MainGameManager::InstrumentText});
  BuildColourDialog();
  BuildChoiceDialog();
  BuildSpellDialog();
  ScenesScripts::Public::BuildTableResultDialog({.title = "游戏结束", .countColumnTitle = "剩余牌数", .countTextName = "remainingCardText"});
  // The help page uses the same text as the top bar's instructions, so one constant changes both.
  ScenesScripts::Public::AddSharedGameDialogs(
      {.title = kTitle, .pages = {ScenesScripts::Public::TextPage(Manager::MainGameManager::InstrumentText)}});
}

// Hands over the builder without calling it; nothing is created until the registered function is
// run. Call it before the scene is first loaded.
void RegisterWordQuimbleScene() {
  ToolsProject::RegisterScene(ToolsProject::SceneName::WordQuimbleScene, BuildWordQuimbleScene);
}

}  // namespace ScenesScripts::WordQuimbleScene
