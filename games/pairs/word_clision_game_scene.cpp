/*
 * Builds the whole scene in code and registers the builder under the scene's name. The builder
 * first makes the shared frame and pool templates, then the managers, the top bar, the board, the
 * pair area and the tips cover. Positions inside the board area are fractions of its size, so
 * board, pair column and cover keep their proportions on any screen. The parts find one another
 * through static Instance pointers or through the references set here; play itself begins in
 * MainGameCollisionManager::Start.
 */
#include "games/pairs/word_clision_game_scene.h"

#include <string>

#include "engine/core/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "games/pairs/controllers/blood_controller.h"
#include "games/pairs/controllers/game_tips_bg_controller.h"
#include "games/pairs/controllers/move_controller.h"
#include "games/pairs/controllers/top_controller.h"
#include "games/pairs/controllers/word_card_group_array_controller.h"
#include "games/pairs/controllers/word_card_group_data_controller.h"
#include "games/pairs/controllers/word_card_group_select_controller.h"
#include "games/pairs/data/collision_deck.h"
#include "games/pairs/item_scripts/word_card_script.h"
#include "games/pairs/manager/load_data_collision_manager.h"
#include "games/pairs/manager/main_game_collision_manager.h"
#include "games/pairs/manager/main_game_data_collision_manager.h"
#include "games/pairs/word_clision_color_utils.h"
#include "shell/game_frame/game_frame.h"
#include "shell/pool/object_pool_manager.h"
#include "shell/pool/object_pool_tag.h"
#include "shell/scene/scene_loading.h"
#include "shell/ui/ui_parts.h"

namespace ScenesScripts::WordClisionGameScene {
namespace {

using engine::GameObject;
using engine::TextAnchor;
using ItemScripts::WordClision::WordCardScript;
using Tools::ObjectPoolTag;
using Utils::WordClisionColorUtils;
using namespace ScenesScripts::Public::UiParts;

constexpr const char* kTitle = "单词对对碰";
constexpr const char* kInstructions =
    "每列只有最上面的卡片是翻开的。\n"
    "点英文单词和它的中文意思，配成一对！\n"
    "配对的卡片会飞到配对区，还会读出单词。\n"
    "选错了会失去一颗心，三颗心都没了就输了。\n"
    "把所有卡片都配完就赢啦！";
constexpr float kHeartSize = 72;
constexpr float kHeartGap = 10;
// The board takes eight card widths, the pair area one, with a quarter card between.
constexpr float kAreaWidthInCards = 9.25f;
// About 0.865 of the area's width; the float divisor keeps this from being an integer division.
constexpr float kBoardWidth = 8 / kAreaWidthInCards;
// About 0.892. The 0.027 between the board's right edge and this is the quarter card, and the
// 0.108 left up to 1 is one card width.
constexpr float kPairAreaLeft = 8.25f / kAreaWidthInCards;
// Held as a float because it divides row positions to give anchor fractions.
constexpr float kRows = Data::CollisionDeck::rows;

GameObject* BuildCardTemplate() {
  GameObject* obj = Centred(ObjectPoolTag::WordClisionItemPanelPrefab, nullptr, {}, {160, 160});
  auto* card = obj->AddComponent<WordCardScript>();
  card->bgImage = AddImage(obj, card->cardBackSprite, true);
  auto* toggle = obj->AddComponent<engine::Toggle>();
  // The toggle's own visual change is off because WordCardScript::SetAllUI picks the sprite for
  // back, selected and normal; two sources would compete for the look.
  toggle->transition = engine::Selectable::Transition::None;
  card->selectToggle = toggle;
  // The size 44 is only a starting value: FitText measures this text's box and picks a size from
  // 56 down to 30. Changing the insets therefore changes how large words appear.
  card->wordText = AddText(Anchored("wordText", obj, {0, 0}, {1, 1}, {22, 16}, {-22, -10}), "", 44,
                           WordClisionColorUtils::WordTextColor, TextAnchor::MiddleCenter, true);
  return obj;
}

GameObject* BuildCellTemplate() {
  return Centred(ObjectPoolTag::WordClisionItemPanelPrefabParent, nullptr, {}, {0, 0});
}

void RegisterPoolTemplates() {
  Tools::ObjectPoolManager* pool = Tools::ObjectPoolManager::Instance;
  if (!pool) return;
  // 40 for the 5 x 8 board: one cell and one card for each position. Taking it from the deck's
  // constants keeps the pool in step with the deal.
  const int cells = Data::CollisionDeck::rows * Data::CollisionDeck::cols;
  pool->AddPoolItem({ObjectPoolTag::WordClisionItemPanelPrefabParent, BuildCellTemplate, cells, std::nullopt});
  pool->AddPoolItem({ObjectPoolTag::WordClisionItemPanelPrefab, BuildCardTemplate, cells, std::nullopt});
}

// The hearts sit in the top bar between the back button and the title.
void BuildHearts(GameObject* topPanel) {
  // Three hearts and the two gaps between them: 3 * 72 + 2 * 10 = 236.
  const float width = 3 * kHeartSize + 2 * kHeartGap;
  GameObject* row = Pinned("bloodController", topPanel, {0, 0.5f}, {215, 0}, {width, kHeartSize});
  auto* blood = row->AddComponent<Controllers::BloodController>();
  // Pointers to the controller's three separate fields let one loop fill them; the order here must
  // follow left to right on screen.
  engine::Ref<engine::Image>* hearts[] = {&blood->blood1, &blood->blood2, &blood->blood3};
  for (int k = 0; k < 3; ++k) {
    // Offsets are 0, 82 and 164, so the last heart ends at 236, the width of the row. The object
    // names count from 1.
    GameObject* heart = Pinned("blood" + std::to_string(k + 1), row, {0, 0.5f},
                               {k * (kHeartSize + kHeartGap), 0}, {kHeartSize, kHeartSize});
    engine::Image* image = AddImage(heart, blood->fullBloodSprite);
    image->SetRaycastTarget(false);
    image->SetPreserveAspect(true);
    *hearts[k] = image;
  }
}

// A card-sized place in the pair column, on the same rows as the board's cells.
GameObject* PairPlace(const std::string& name, GameObject* parent, float bottomRow) {
  // Uses the board's own cell padding, so a place here has the same margins as a card on the
  // board.
  const float pad = Controllers::WordCardGroupDataController::CellPadding;
  return Anchored(name, parent, {0, bottomRow / kRows}, {1, (bottomRow + 1) / kRows}, {pad, pad}, {-pad, -pad});
}

// Builds the column in two layers over the same rectangle: a frame with title, slots and count,
// and a parent for the two moving cards. The mover gets references to both cards and to the count
// text, which starts empty.
void BuildPairArea(GameObject* area) {
  // Rows are counted from the bottom and may be fractions. The word place spans 2.55 to 3.55 of 5
  // rows (0.51 to 0.71 of the height), the meaning place 1.45 to 2.45 (0.29 to 0.49), leaving a
  // tenth of a row between them.
  constexpr float kWordRow = 2.55f, kMeaningRow = 1.45f;
  GameObject* frame = Anchored("pairAreaBg", area, {kPairAreaLeft, 0}, {1, 1});
  AddImage(frame, "Images/WordClisionPage/pair_area_bg", true)->SetRaycastTarget(false);
  Label(Anchored("pairAreaTitle", frame, {0, 3.7f / kRows}, {1, 4.7f / kRows}), "pairAreaText", "配对区", 44,
        WordClisionColorUtils::PairAreaTextColor, TextAnchor::MiddleCenter, true);
  for (auto [name, row] : {std::pair{"wordSlot", kWordRow}, std::pair{"meaningSlot", kMeaningRow}})
    AddImage(PairPlace(name, frame, row), "Images/WordClisionPage/pair_slot", true)->SetRaycastTarget(false);
  Label(Anchored("pairCountTitle", frame, {0, 0.75f / kRows}, {1, 1.3f / kRows}), "pairCountTitleText", "已配对", 36,
        WordClisionColorUtils::PairAreaTextColor, TextAnchor::MiddleCenter, true);
  engine::Text* count = Label(Anchored("pairCount", frame, {0, 0.1f / kRows}, {1, 0.8f / kRows}), "pairCountText",
                              "", 52, WordClisionColorUtils::PairCountTextColor, TextAnchor::MiddleCenter, true);

  GameObject* parent = Anchored("moveCardParent", area, {kPairAreaLeft, 0}, {1, 1});
  auto* mover = parent->AddComponent<Controllers::MoveController>();
  mover->moveCardParent = parent;
  // The same row constants as the slots put each moving card exactly over its slot; change them in
  // one place only.
  mover->wordMoveCard = PairPlace("wordMoveCard", parent, kWordRow);
  mover->meaningMoveCard = PairPlace("meaningMoveCard", parent, kMeaningRow);
  mover->pairCountText = count;
  for (GameObject* place : {mover->wordMoveCard.get(), mover->meaningMoveCard.get()})
    AddImage(place, "Images/WordClisionPage/card_normal", true)->SetRaycastTarget(false);
}

// The cover has the same anchors as the board, so it lies over the cards and leaves the pair area
// free.
void BuildGameTips(GameObject* area) {
  GameObject* root = Anchored("gameTipsBgController", area, {0, 0}, {kBoardWidth, 1});
  root->AddComponent<Controllers::GameTipsBgController>();
  // A clear cover that takes every tap while the board is rearranged.
  GameObject* cover = Filling("gameTipsBg", root);
  // Unlike the other pictures here, this one stays a raycast target, which is what stops the taps.
  // Alpha 90 of 255, about 35 percent, leaves the cards visible beneath.
  AddImage(cover, "Images/WordClisionPage/pair_area_bg", true, engine::Color::FromBytes(255, 255, 255, 90));
  GameObject* card = Sized("gameTipsPanel", cover, {0.5f, 0.5f}, {0, 0}, {1000, 300});
  // The panel is no raycast target itself, so a tap on it still falls to the cover.
  AddImage(card, "Images/WordClisionPage/tips_bg", true)->SetRaycastTarget(false);
  Label(Anchored("gameTipsTextArea", card, {0, 0}, {1, 1}, {40, 30}, {-40, -30}), "gameTipsText",
        Controllers::GameTipsBgController::TipsText, 56, WordClisionColorUtils::TipsTextColor, TextAnchor::MiddleCenter,
        true);
}

void BuildWordClisionGameScene() {
  // Comes first because the top bar, the buttons and the content area used below belong to this
  // frame.
  ScenesScripts::Public::GameFrame frame = ScenesScripts::Public::BuildGameFrame({.title = kTitle});
  // Registered before the board's controllers are added, so the templates are known by the time
  // one of them asks for a card or cell.
  RegisterPoolTemplates();

  GameObject* managers = GameObject::Create("MainGameCollisionManager");
  // This manager's Start skips any controller whose Instance is still null, without a message. The
  // data manager, the loader and the board controllers added below must therefore all be awake
  // before it deals.
  managers->AddComponent<Manager::MainGameCollisionManager>();
  managers->AddComponent<Manager::MainGameDataCollisionManager>();
  managers->AddComponent<Manager::LoadDataCollisionManager>();
  auto* top = frame.topPanel->AddComponent<Controllers::TopController>();
  top->backButton = frame.backButton;
  top->instrumentButton = frame.instrumentButton;
  BuildHearts(frame.topPanel);

  // Board, pair column and tips cover all hang under this one area; their width fractions only
  // line up while they share it as parent.
  GameObject* area = Anchored("boardArea", frame.content, {0, 0}, {1, 1}, {40, 30}, {-40, -6});
  GameObject* board = Anchored("wordCardGroup", area, {0, 0}, {kBoardWidth, 1});
  // The three controllers sit on one object and split the work: laying out the grid, acting on the
  // top cards, and handling the player's picks.
  board->AddComponent<Controllers::WordCardGroupDataController>();
  board->AddComponent<Controllers::WordCardGroupArrayController>();
  board->AddComponent<Controllers::WordCardGroupSelectController>();
  BuildPairArea(area);
  BuildGameTips(area);

  ScenesScripts::Public::AddSharedGameDialogs({.title = kTitle, .pages = {{.text = kInstructions, .picture = "", .draw = {}}}});
}

}  // namespace

void RegisterWordClisionGameScene() {
  // Only stores the builder under the scene's name; no object is created until it is called.
  ToolsProject::RegisterScene(ToolsProject::SceneName::WordClisionGameScene, BuildWordClisionGameScene);
}

}  // namespace ScenesScripts::WordClisionGameScene
