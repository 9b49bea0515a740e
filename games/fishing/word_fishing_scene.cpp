/*
 * Builds the whole fishing table in code when the scene is created. BuildScene goes from the frame
 * and the card pools to the visible areas (seats, centre row with deck, hand, pair panel), then
 * wires the controllers to those objects, and then adds the managers and dialogs. The order
 * matters because the controllers receive direct references to objects made earlier. The same seat
 * list, centre row and hand marker are handed to several controllers, so they all work on the same
 * objects.
 */
#include "games/fishing/word_fishing_scene.h"

#include "engine/core/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "games/fishing/word_fishing_card_play.h"
#include "games/fishing/word_fishing_card_template.h"
#include "games/fishing/word_fishing_center_card_controllers.h"
#include "games/fishing/word_fishing_color_utils.h"
#include "games/fishing/word_fishing_data_manager.h"
#include "games/fishing/word_fishing_flight_controllers.h"
#include "games/fishing/word_fishing_main_game_manager.h"
#include "games/fishing/word_fishing_player_hand_controller.h"
#include "games/fishing/word_fishing_result_controllers.h"
#include "games/fishing/word_fishing_seat_controllers.h"
#include "shell/game_frame/game_frame.h"
#include "shell/scene/scene_loading.h"
#include "shell/table/table_builders.h"
#include "shell/table/table_seat_utils.h"
#include "shell/ui/ui_parts.h"

namespace ScenesScripts::WordFishingScene {
namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using namespace Controllers;
using namespace ScenesScripts::Public::UiParts;
using Utils::WordFishingColorUtils;

constexpr const char* kTitle = "单词钓金币";
// The text names 50 coins as the winning total, but no code here reads that number, so a change to
// the winning rule needs a change to this text as well.
constexpr const char* kInstructions =
    "大家轮流出牌：每次打出一张牌，再摸一张新牌。\n"
    "打出的牌和中间的一张牌是同一个单词的英文和中文，就能钓走这一对，两张牌上的金币都归你！\n"
    "点一下牌把它抬起，再点一下就打出去。谁先得到50个金币谁就赢！";
constexpr int kSlotCount = 6;  // the row keeps five cards, and one more while a turn is resolved
constexpr float kPairScale = 0.72f;

engine::Text* AreaTitle(GameObject* parent, const std::string& name, const std::string& text, Vec2 anchorMin,
                        Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
  engine::Text* label = AddText(Anchored(name, parent, anchorMin, anchorMax, offsetMin, offsetMax), text, 40,
                                WordFishingColorUtils::AreaTitleColor, TextAnchor::MiddleCenter, true);
  label->SetOutlineColor(WordFishingColorUtils::AreaTitleOutline);
  label->SetOutlineWidth(4);
  return label;
}

// Fills three lists in one loop, so index k means the same player in the seat names, the progress
// bars and the returned list that the flight controllers use.
std::vector<engine::Ref<WordFishingPlayerHeadNameScript>> BuildSeats(GameObject* content) {
  GameObject* seats = Anchored("wordFishingAllPlayerHeadNameController", content, {0, 1}, {1, 1}, {0, -200}, {0, 0});
  auto* names = seats->AddComponent<WordFishingAllPlayerHeadNameController>();
  auto* bars = seats->AddComponent<WordFishingProgressBarAllController>();
  std::vector<engine::Ref<WordFishingPlayerHeadNameScript>> list;
  for (int k = 0; k < ScenesScripts::Public::kTableSeatCount; ++k) {
    // Seat k is centred at 0.125 + 0.25 * k of the width: 0.125, 0.375, 0.625 and 0.875, the
    // middles of four equal quarters. Another seat count would need another formula.
    auto* seat = ScenesScripts::Public::BuildSeatPanel<WordFishingPlayerHeadNameScript>(
        seats, "wordFishingPlayerHeadName" + std::to_string(k), {0.125f + 0.25f * k, 0.5f}, {0, 0},
        {.size = {380, 176}, .countTextName = "scoreNumText", .countImageName = "scoreImageRectTransform"});
    list.emplace_back(seat);
    names->seatPanelScriptList.emplace_back(seat);
    // The bar is looked up below the panel just built, which ties it to that seat.
    bars->progressBarControllerList.emplace_back(seat->gameObject()->GetComponentInChildren<ScenesScripts::Public::ProgressBarController>());
  }
  return list;
}

// Plain pointers to objects of the scene, passed from BuildCentre to the wiring in BuildScene; the
// struct owns none of them.
struct Centre {
  GameObject* row = nullptr;
  engine::RectTransform* deck = nullptr;
  engine::RectTransform* deckCopy = nullptr;
};

Centre BuildCentre(GameObject* content) {
  Centre centre;
  // Hangs from the top edge, from 212 to 545 below it, so it is 333 high and starts 12 under the
  // seats, which take the top 200.
  GameObject* table = Anchored("centerTablePanel", content, {0, 1}, {1, 1}, {20, -545}, {-20, -212});
  AddImage(table, "Images/WordFishingPage/table_bg", true)->SetRaycastTarget(false);

  // The deck: a card back and its home place, which only marks where the deck returns.
  GameObject* copy = Sized("centerCardDeckTransformCopy", table, {0, 0.5f}, {134, 0}, kCardSize);
  AddImage(copy, "Images/WordFishingPage/card_back")->SetRaycastTarget(false);
  copy->AddComponent<WordFishingHideButtonController>()->hideButton = copy;
  centre.deckCopy = copy->rectTransform();
  // Same anchor, position and size as the copy, so the deck starts exactly on its home place.
  GameObject* deck = Sized("centerCardDeckTransform", table, {0, 0.5f}, {134, 0}, kCardSize);
  AddImage(deck, "Images/WordFishingPage/card_back")->SetRaycastTarget(false);
  centre.deck = deck->rectTransform();

  // Starts 252 from the table's left edge, which leaves the space before it to the deck.
  GameObject* row = Anchored("centerCardParent", table, {0, 0}, {1, 1}, {252, 16}, {-10, -16});
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  layout->childAlignment = TextAnchor::MiddleLeft;
  // The layout neither resizes nor stretches its children: slots keep kCardSize, and the gaps come
  // from the spacing that the controller below manages.
  layout->childControlWidth = layout->childControlHeight = false;
  layout->childForceExpandWidth = layout->childForceExpandHeight = false;
  auto* spacing = row->AddComponent<WordFishingCenterCardParentHorizontalController>();
  spacing->horizontalLayoutGroup = layout;
  spacing->horizontalLayoutRectTransform = row->rectTransform();
  for (int k = 0; k < kSlotCount; ++k) {
    GameObject* slot = Centred("centerCardSlot" + std::to_string(k), row, {}, kCardSize);
    // The place image is the slot's first child, so a card added to the slot later is drawn over
    // it.
    AddImage(Filling("centerCardPlace", slot), "Images/WordFishingPage/slot", true)->SetRaycastTarget(false);
  }
  centre.row = row;
  return centre;
}

void BuildScene() {
  ScenesScripts::Public::GameFrame frame =
      ScenesScripts::Public::BuildGameFrame({.background = "Images/WordFishingPage/background", .title = kTitle});
  // Done before the managers exist, because the hand's AddCard adds nothing when the pool has no
  // view to give.
  RegisterWordFishingPools();
  GameObject* content = frame.content;

  const auto seats = BuildSeats(content);
  const Centre centre = BuildCentre(content);

  // The user's hand along the bottom, the pair area at its right.
  GameObject* handArea = Anchored("playerHandAreaRectTransform", content, {0, 0}, {1, 0}, {30, 14}, {-400, 344});
  // Fills the area whose width the hand measures, so the spacing is worked out for the space the
  // cards really have.
  GameObject* handObj = Filling("wordFishingPlayerHandController", handArea);
  auto* handLayout = handObj->AddComponent<engine::HorizontalLayoutGroup>();
  handLayout->childAlignment = TextAnchor::MiddleCenter;
  handLayout->childControlWidth = handLayout->childControlHeight = false;
  handLayout->childForceExpandWidth = handLayout->childForceExpandHeight = false;
  auto* hand = handObj->AddComponent<WordFishingPlayerHandController>();
  hand->horizontalLayoutGroup = handLayout;
  hand->playerHandAreaRectTransform = handArea->rectTransform();
  // A small marker in the middle of the hand area, shared by the flights to the hand and to the
  // centre. It is a sibling of the hand object, so the card layout does not move it.
  engine::RectTransform* handTarget = Sized("humanPlayerHandCardRectTransform", handArea, {0.5f, 0.5f}, {0, 0}, {10, 10})->rectTransform();
  // Spans 352 to 420 from the bottom, 8 above the hand area, which ends at 344. It stays outside
  // the hand object, whose layout would otherwise place it among the cards.
  GameObject* tip = Anchored("turnTipObject", content, {0, 0}, {1, 0}, {30, 352}, {-400, 420});
  AreaTitle(tip, "turnTipText", "轮到你啦：点一张牌抬起，再点一下打出", {0, 0}, {1, 1}, {}, {});
  // Starts hidden; the hand's LateUpdate shows it once playCardAction is set. That code runs on
  // the hand, so it goes on working while the tip is inactive.
  tip->SetActive(false);
  hand->turnTipObject = tip;

  // The hand area stops 400 short of the right edge, which leaves room for this panel, 360 wide
  // and set in by 20.
  GameObject* pair = Pinned("matchedCardPanel", content, {1, 0}, {-20, 14}, {360, 400});
  AddImage(pair, "Images/WordFishingPage/pair_bg", true)->SetRaycastTarget(false);
  AreaTitle(pair, "matchedCardTitleText", "钓到的一对", {0, 1}, {1, 1}, {0, -76}, {0, -8});
  GameObject* leftParent = Sized("matchedCardLeftParent", pair, {0.5f, 0.5f}, {-82, -36}, kCardSize);
  GameObject* left = Filling("matchedCardLeft", leftParent);
  // The scale sits on the inner object, so the holder keeps the full kCardSize while what is shown
  // inside it shrinks to 0.72.
  left->rectTransform()->SetLocalScale({kPairScale, kPairScale, 1});
  GameObject* rightParent = Sized("matchedCardRightParent", pair, {0.5f, 0.5f}, {82, -36}, kCardSize);
  GameObject* right = Filling("matchedCardRight", rightParent);
  right->rectTransform()->SetLocalScale({kPairScale, kPairScale, 1});

  // Controllers of the table.
  GameObject* controllers = GameObject::CreateUI("wordFishingTableControllers", content);
  auto* centreCards = controllers->AddComponent<WordFishingCenterCardController>();
  centreCards->centerCardParent = centre.row;
  auto* toHand = controllers->AddComponent<WordFishingAllPlayerMoveToHandController>();
  toHand->centerCardDeckTransform = centre.deck;
  toHand->centerCardDeckTransformCopy = centre.deckCopy;
  toHand->wordFishingPlayerHeadNameScriptList = seats;
  toHand->humanPlayerHandCardRectTransform = handTarget;
  auto* toCentre = controllers->AddComponent<WordFishingMoveToCenterCardController>();
  toCentre->centerCardParent = centre.row;
  toCentre->playerHeadNameScriptList = seats;
  toCentre->humanPlayerHandCardRectTransform = handTarget;
  auto* shift = controllers->AddComponent<WordFishingCenterCardLeftShiftController>();
  shift->centerCardParentParent = centre.row;
  auto* fade = controllers->AddComponent<WordFishingFirstFadeOutController>();
  // Bound once to the slot that is child 0 at this moment, so BuildCentre must have filled the row
  // before.
  fade->centerCardFirstParent = centre.row->children().front();
  auto* match = controllers->AddComponent<WordFishingMatchMoveController>();
  match->centerCardParentParent = centre.row;
  match->matchedCardLeft = left->rectTransform();
  match->matchedCardRight = right->rectTransform();
  auto* coins = controllers->AddComponent<WordFishingMatchCardScoreMoveController>();
  // Takes the outer, unscaled holders, while the match controller above takes the scaled objects
  // inside them.
  coins->matchedCardLeftParent = leftParent;
  coins->matchedCardRightParent = rightParent;

  ScenesScripts::Public::BuildTableTopBar<WordFishingTopPlayPanelController>(
      frame, {.pausedCaption = WordFishingTopPlayPanelController::PausedCaption, .instructionsText = ""});

  // A separate object, not a child of the content. It comes after the table is wired, and the main
  // game manager is added last, when the managers it sits beside are already there.
  GameObject* managers = GameObject::Create("WordFishingMainGameManager");
  managers->AddComponent<Manager::WordFishingDataManager>();
  managers->AddComponent<Manager::WordFishingLoadDataManager>();
  managers->AddComponent<Manager::WordFishingDealCardManager>();
  managers->AddComponent<Manager::WordFishingDealCenterCardManager>();
  managers->AddComponent<Manager::WordFishingPlayCardManager>();
  managers->AddComponent<Manager::WordFishingMainGameManager>();

  ScenesScripts::Public::BuildTableResultDialog<WordFishingGameOverDialogController, WordFishingResultItemController>(
      {.title = "游戏结束", .countColumnTitle = "金币", .countTextName = "scoreText"});
  // Uses the same kTitle as the frame, so both show one name for the game.
  ScenesScripts::Public::AddSharedGameDialogs({.title = kTitle, .pages = {ScenesScripts::Public::TextPage(kInstructions)}});
}

}  // namespace

// BuildScene is passed and not called, so registering creates no objects by itself.
void RegisterWordFishingScene() { ToolsProject::RegisterScene(ToolsProject::SceneName::WordFishingScene, BuildScene); }

}  // namespace ScenesScripts::WordFishingScene
