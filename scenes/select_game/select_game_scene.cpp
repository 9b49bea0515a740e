/*
 * Builds the game menu in code: a canvas holding a background, a header and a grid of eight tiles.
 * The builder makes the widgets and stores references to them in the fields of the components that
 * run the screen, so the scene's behaviour lives in those components and only layout and wiring
 * live here. A table describes the tiles; its order must agree with the list of manager fields
 * that receives the finished tiles. Two layout controllers share the grid and adapt it to the area
 * under the header.
 */
#include "scenes/select_game/select_game_scene.h"

#include <string>

#include "engine/core/canvas.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene_manager.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "scenes/select_game/book_set_manager.h"
#include "scenes/select_game/dynamic_grid_layout_controllers.h"
#include "scenes/select_game/game_item_script.h"
#include "scenes/select_game/start_menu_manager.h"
#include "shell/startup/persistent_objects.h"
#include "shell/ui/ui_parts.h"
#include "shell/scene/scene_loading.h"

namespace ScenesScripts::SelectGameScene {
namespace {

using namespace engine;
using namespace Public::UiParts;
using ItemScripts::SelectGame::GameItemScript;

constexpr Color kInk = Color::FromBytes(70, 60, 110);
constexpr Color kCountInk = Color::FromBytes(90, 90, 120);
constexpr Color kTitleOutline = Color::FromBytes(230, 110, 20);
// Used both for the tile object and for the grid's cell, so the two agree. Four columns take 4 x
// 540 = 2160, and whatever width is left is shared out as gaps. The offsets inside a tile are
// fixed and do not follow this size.
constexpr Vec2 kTileSize{540, 420};

// Names carry neither folder nor extension: "diamond" becomes "Images/SelectGame/diamond".
std::string ArtPath(const std::string& name) { return "Images/SelectGame/" + name; }

// A picture of this screen that lets taps through.
Image* AddArt(GameObject* o, const std::string& art, bool sliced = false) {
  Image* image = AddImage(o, ArtPath(art), sliced);
  // Decoration lying over a button would otherwise catch the tap meant for it. A picture that is
  // itself the tap surface must switch this back on, as the tile face and the back button do.
  image->SetRaycastTarget(false);
  return image;
}

// Bold text on one line, shrinking (or wrapping) to stay inside its box.
Text* AddLineText(GameObject* o, const std::string& value, int size, Color color,
                  TextAnchor alignment) {
  Text* t = AddText(o, value, size, color, alignment, true);
  // Integer arithmetic, so the second argument is rounded down: size 58 gives 174 / 5 = 34.
  t->SetBestFit(true, size * 3 / 5);  // a long book or game name shrinks inside its box
  return t;
}

// The code does two jobs: it is handed to the tile's script and it also names the icon file, so
// "dcll" needs a picture "icon_dcll". Changing a code means renaming its picture.
struct TileSpec {
  const char* field;  // the manager's field, also the tile's name
  const char* gameName;
  const char* gameCode;
  const char* tileArt;
};

// The eight games in menu order, with the tile colour of each.
constexpr TileSpec kTiles[] = {
    {"wordScanGameItemScript", "单词浏览", "dcll", "tile_orange"},
    {"wordMeaningGameItemScript", "词义探索", "cyts", "tile_blue"},
    {"choiceMeaningGameItemScript", "看词选义", "kcxy", "tile_green"},
    {"wordSpellGameItemScript", "拼写风暴", "pxfb", "tile_purple"},
    {"wordQuimbleGameItemScript", "单词糯团牌", "dcqmp", "tile_pink"},
    {"wordClisionGameItemScript", "单词对对碰", "dcddp", "tile_teal"},
    {"wordFishingGameItemScript", "单词钓金币", "dcdjb", "tile_yellow"},
    {"wordSnakeGameItemScript", "单词贪吃蛇", "dctcs", "tile_lime"},
};

// A small icon with a number beside it, one of the tile's three counters.
Text* BuildCounter(GameObject* row, const char* textName, const char* iconArt, float x) {
  // Icon and number share the row's left-middle anchor. The number's offset of 64 clears the 56
  // wide icon by 8, and 64 + 90 = 154 stays under the step of 158 between the counters at 20, 178
  // and 336.
  GameObject* icon = Pinned("counterIcon", row, {0, 0.5f}, {x, 0}, {56, 56});
  AddArt(icon, iconArt);
  GameObject* number = Pinned(textName, row, {0, 0.5f}, {x + 64, 0}, {90, 60});
  return AddLineText(number, "0", 44, kCountInk, TextAnchor::MiddleLeft);
}

GameItemScript* BuildTile(GameObject* grid, const TileSpec& spec) {
  GameObject* tile = Centred(spec.field, grid, {}, kTileSize);
  Image* face = AddArt(tile, spec.tileArt, true);
  // The face shares its object with the button, so it has to receive the taps that AddArt lets
  // through.
  face->SetRaycastTarget(true);
  auto* button = tile->AddComponent<Button>();
  auto* script = tile->AddComponent<GameItemScript>();

  GameObject* iconBg = Pinned("gameIconBg", tile, {0.5f, 1}, {0, -34}, {190, 190});
  AddArt(iconBg, "icon_bg");
  // An inset of 22 on each side leaves the icon 190 - 44 = 146 square inside its background.
  GameObject* icon = Anchored("gameIconImage", iconBg, {0, 0}, {1, 1}, {22, 22}, {-22, -22});
  // Added without a picture: the sprite goes to the script below, together with the image it
  // belongs to.
  Image* iconImage = icon->AddComponent<Image>();
  iconImage->SetRaycastTarget(false);

  GameObject* name = Pinned("gameNameText", tile, {0.5f, 1}, {0, -236}, {500, 80});
  Text* nameText = AddLineText(name, "", 58, Color::white(), TextAnchor::MiddleCenter);
  nameText->SetOutlineColor(Color::FromBytes(0, 0, 0, 70));
  nameText->SetOutlineWidth(3);

  GameObject* counters = Pinned("counterRow", tile, {0.5f, 0}, {0, 22}, {480, 76});
  AddArt(counters, "counter_bg", true);
  script->allNumText = BuildCounter(counters, "allNumText", "icon_play", 20);
  script->winNumText = BuildCounter(counters, "winNumText", "icon_win", 178);
  script->diamondText = BuildCounter(counters, "diamondText", "diamond", 336);

  script->gameIconImage = iconImage;
  script->gameNameText = nameText;
  script->gameItemButton = button;
  script->gameIconSprite = Resources::LoadSprite(ArtPath(std::string("icon_") + spec.gameCode));
  script->gameName = spec.gameName;
  script->gameCode = spec.gameCode;
  return script;
}

void BuildHeader(GameObject* canvas) {
  GameObject* back = Pinned("backButton", canvas, {0, 1}, {60, -40}, {150, 150});
  AddArt(back, "back_button")->SetRaycastTarget(true);
  // The manager sits on the canvas and reaches its widgets only through the references filled in
  // below.
  auto* header = canvas->AddComponent<Manager::BookSetManager>();
  header->backButton = back->AddComponent<Button>();

  GameObject* plate = Pinned("titleBg", canvas, {0.5f, 1}, {0, -30}, {1200, 170});
  AddArt(plate, "title_bg", true);
  // The name box covers 14 to 94 below the plate's top and the level box 88 to 152, so both stay
  // within the plate's 170.
  GameObject* title = Pinned("titleText", plate, {0.5f, 1}, {0, -14}, {1100, 80});
  header->titleText = AddLineText(title, "", 56, Color::white(), TextAnchor::MiddleCenter);
  header->titleText->SetOutlineColor(kTitleOutline);
  header->titleText->SetOutlineWidth(4);
  GameObject* level = Pinned("levelText", plate, {0.5f, 1}, {0, -88}, {1100, 64});
  header->levelText =
      AddLineText(level, "", 46, Color::FromBytes(255, 248, 225), TextAnchor::MiddleCenter);

  GameObject* gems = Pinned("diamondPanel", canvas, {1, 1}, {-60, -50}, {300, 130});
  AddArt(gems, "gem_panel", true);
  GameObject* icon = Pinned("diamondIcon", gems, {0, 0.5f}, {24, 2}, {90, 90});
  AddArt(icon, "diamond");
  GameObject* count = Pinned("diamondText", gems, {0, 0.5f}, {130, 2}, {150, 100});
  header->diamondText = AddLineText(count, "0", 60, kInk, TextAnchor::MiddleLeft);
}

}  // namespace

void BuildSelectGameScene() {
  Public::EnsurePersistentObjects();
  GameObject* canvas = GameObject::CreateUI("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasScaler>();

  // Made before the header and the grid so that it lies behind them.
  AddArt(FillingScreen("background", canvas), "background");

  BuildHeader(canvas);

  // The tiles fill the screen below the header: four columns, two rows.
  GameObject* area = Anchored("parentRectTransform", canvas, {0, 0}, {1, 1}, {0, 20}, {0, -220});
  // The area starts 220 below the top; the title plate, the lowest part of the header, ends at 30
  // + 170 = 200. A taller header needs a larger offset here.
  RectTransform* a = area->rectTransform();
  GameObject* gridObject = Filling("gridLayoutGroup", area);
  auto* grid = gridObject->AddComponent<GridLayoutGroup>();
  grid->cellSize = kTileSize;
  // The row gap must equal GridSpacingUtils::kRowGap, which the centring arithmetic counts between
  // rows. In an area 960 high, two rows give (960 - 840 - 15) / 2 = 52 after truncation, before
  // the upward shift.
  grid->spacing = {40, 15};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 4;
  grid->childAlignment = TextAnchor::UpperLeft;

  auto* columns = area->AddComponent<Controllers::DynamicGridLayoutController>();
  columns->parentRectTransform = a;
  columns->gridLayoutGroup = grid;
  // Its rowCount keeps the default of 2, which fits eight tiles in four columns. It is not derived
  // from the table, so a ninth tile would also need rowCount set to 3.
  auto* rows = area->AddComponent<Controllers::DynamicVerticalGridLayoutController>();
  rows->parentRectTransform = a;
  rows->gridLayoutGroup = grid;

  auto* menu = canvas->AddComponent<Manager::StartMenuManager>();
  // Paired with kTiles by index, so both lists must keep the same order and length. The loop below
  // counts kTiles; a row added there without a field here would index past the end of this array.
  engine::Ref<GameItemScript>* fields[] = {
      &menu->wordScanGameItemScript,    &menu->wordMeaningGameItemScript, &menu->choiceMeaningGameItemScript,
      &menu->wordSpellGameItemScript,   &menu->wordQuimbleGameItemScript, &menu->wordClisionGameItemScript,
      &menu->wordFishingGameItemScript, &menu->wordSnakeGameItemScript,
  };
  // Tiles become children of the grid in table order, which is the order the grid lays them out
  // in.
  for (size_t i = 0; i < std::size(kTiles); ++i) *fields[i] = BuildTile(gridObject, kTiles[i]);
}

void RegisterSelectGameScene() {
  ToolsProject::RegisterScene(ToolsProject::SceneName::SelectGameScene, BuildSelectGameScene);
}

}  // namespace ScenesScripts::SelectGameScene
