/*
 * Assembles the snake word game in code: camera, tiled field with four walls, heart and progress
 * chip, joystick, and the controllers that run the play. BuildWordSnakeScene creates the objects
 * and wires them into the controllers through public reference fields, so a reference left out
 * here stays unset. The create, explode, trigger and move controllers all receive the same
 * snakeParent transform and so work on one snake. Registration passes only the builder function,
 * which keeps the helpers private to this unit.
 */
#include "games/snake/word_snake_scene.h"

#include <algorithm>

#include "engine/core/rect_transform.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "games/snake/snake_blood_controller.h"
#include "games/snake/snake_config.h"
#include "games/snake/snake_create_controller.h"
#include "games/snake/snake_explode_controller.h"
#include "games/snake/snake_move_controller.h"
#include "games/snake/snake_trigger_controller.h"
#include "games/snake/title_controller.h"
#include "games/snake/wall_bounds_controller.h"
#include "games/snake/word_food_parent_controller.h"
#include "games/snake/word_snake_color_utils.h"
#include "games/snake/word_snake_game_manager.h"
#include "games/snake/word_snake_load_data_manager.h"
#include "games/snake/word_snake_tag.h"
#include "shell/game_frame/game_frame.h"
#include "shell/scene/scene_loading.h"
#include "shell/ui/ui_parts.h"

namespace ScenesScripts::WordSnakeScene {
namespace {

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vec2;
using Data::SnakeConfig;
using Utils::WordSnakeColorUtils;
using namespace ScenesScripts::Public::UiParts;

constexpr const char* kTitle = "单词贪吃蛇";
// Promises three hearts, which BuildStatus creates one by one; change the text and that loop
// together.
constexpr const char* kInstructions =
    "看看上面的英文单词，找到写着它中文意思的食物，让小蛇去吃掉它！\n"
    "电脑上用方向键，手机上用左下角的摇杆控制小蛇。\n"
    "吃对了小蛇会变长；撞到墙或吃错食物会失去一颗爱心，三颗爱心都没了游戏就结束啦。";
// Half the screen height in world units: the field shows 12 units from top to bottom.
constexpr float kCameraSize = 6;
// Screen height in UI units, set against the camera's 12 world units: 1170 / 12 = 97.5 UI units
// per world unit.
constexpr float kReferenceHeight = 1170;
constexpr float kFieldTile = 10;  // world units per tile of the field's pattern
constexpr float kTileOverlap = 0.1f;

// Shared by field, tiles, walls and explosion. The size is in world units, and a higher order is
// drawn in front. Sliced mode suits pictures that get stretched, because it keeps their borders
// undistorted; the square tiles do without it.
SpriteRenderer* WorldPicture(GameObject* obj, const char* path, Vec2 size, int order, bool sliced) {
  auto* sr = obj->AddComponent<SpriteRenderer>();
  sr->SetSprite(engine::Resources::LoadSprite(path));
  sr->SetSize(size);
  sr->SetSortingOrder(order);
  if (sliced) sr->SetDrawMode(SpriteRenderer::DrawMode::Sliced);
  return sr;
}

engine::Camera* BuildCamera() {
  GameObject* obj = GameObject::Create("virtualCamera");
  obj->transform()->SetPosition({0, 0, -10});
  auto* camera = obj->AddComponent<engine::Camera>();
  camera->SetOrthographicSize(kCameraSize);
  camera->backgroundColor = WordSnakeColorUtils::OutsideFieldColor;
  // Frame the head in the middle of what the top bar leaves free.
  camera->followOffset = {0, kCameraSize * ScenesScripts::Public::kTopPanelHeight / kReferenceHeight};
  return camera;
}

// Only the tiles get their final place here. The field picture starts with an empty size and the
// walls as unplaced 1 by 1 pieces; WallBoundsController receives references to all five.
void BuildField(GameObject* root) {
  auto* walls = root->AddComponent<Controllers::WallBoundsController>();
  GameObject* field = GameObject::Create("wallParent", root);
  walls->wallParent = WorldPicture(field, "Images/WordSnakePage/field", {}, -30, true);
  // The cast drops fractions, so tiles reach across the whole field only when its sides are
  // multiples of kFieldTile. A side of 45 would give 4 tiles and leave a strip of 5 at the right
  // or top.
  const int columns = static_cast<int>(SnakeConfig::WallWidth / kFieldTile);
  const int rows = static_cast<int>(SnakeConfig::WallHeight / kFieldTile);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // A hair larger than the grid, so no seam shows between tiles; the outer ones are
      // moved in by as much, so none pokes out past the walls.
      const float size = kFieldTile + kTileOverlap, halfW = SnakeConfig::WallWidth / 2,
                  halfH = SnakeConfig::WallHeight / 2;
      GameObject* tile = GameObject::Create("fieldTile", field);
      // Tile centres are measured from the middle of the field. With a width of 40, column 0 would
      // sit at 5 - 20 = -15, but the clamp moves it to 5.05 - 20 = -14.95, so its left edge lands
      // exactly on -20. std::clamp needs its lower bound not above the upper one, so a side that
      // holds a tile must be at least 10.1 long.
      tile->transform()->SetPosition(
          {std::clamp((column + 0.5f) * kFieldTile - halfW, size / 2 - halfW, halfW - size / 2),
           std::clamp((row + 0.5f) * kFieldTile - halfH, size / 2 - halfH, halfH - size / 2), 0});
      WorldPicture(tile, "Images/WordSnakePage/field_tile", {size, size}, -29, false);
    }
  }
  // Each wall carries the Wall tag, taken from the enum so its text cannot drift from other users
  // of ToString, and returns its collider for the controller to keep.
  auto wall = [&](const char* name) {
    GameObject* obj = GameObject::Create(name, root);
    obj->tag = ToString(Data::WordSnakeTag::Wall);
    WorldPicture(obj, "Images/WordSnakePage/wall", {1, 1}, -20, true);
    return obj->AddComponent<engine::BoxCollider2D>();
  };
  walls->topWall = wall("topWall");
  walls->bottomWall = wall("bottomWall");
  walls->leftWall = wall("leftWall");
  walls->rightWall = wall("rightWall");
}

// Hearts and progress in a chip under the top bar's left end.
void BuildStatus(GameObject* canvas, Controllers::TitleController* title) {
  // Hangs 10 units below the top bar, whatever height that bar has.
  GameObject* chip = Pinned("statusPanel", canvas, {0, 1}, {40, -(ScenesScripts::Public::kTopPanelHeight + 10)},
                            {720, 116});
  AddImage(chip, "Images/GameFrame/chip_bg", true)->SetRaycastTarget(false);
  auto* blood = chip->AddComponent<Controllers::SnakeBloodController>();
  // Pointers to the three named fields let one loop fill them in order, blood1 leftmost. The
  // hearts sit at x 70, 166 and 262; a step of 96 against a width of 84 leaves gaps of 12.
  engine::Ref<engine::Image>* hearts[] = {&blood->blood1, &blood->blood2, &blood->blood3};
  for (int i = 0; i < 3; ++i) {
    GameObject* heart = Sized("blood" + std::to_string(i + 1), chip, {0, 0.5f}, {70.f + 96 * i, 0}, {84, 76});
    *hearts[i] = AddImage(heart, Controllers::SnakeBloodController::FullHeart);
    (*hearts[i])->SetRaycastTarget(false);
  }
  // Starts at 340 to stay clear of the last heart at 262, and ends 16 before the chip's right
  // edge.
  title->progressText = AddText(Anchored("progressText", chip, {0, 0}, {1, 1}, {340, 0}, {-16, 0}), "", 52,
                              WordSnakeColorUtils::ProgressTextColor, engine::TextAnchor::MiddleLeft, true);
}

// The Joystick component and the background image share one object, and the caller fetches the
// component from the returned object, so it has to be added here.
GameObject* BuildJoystick(GameObject* content) {
  GameObject* stickObj = Pinned("joystickObject", content, {0, 0}, {70, 70}, {340, 340});
  AddImage(stickObj, "Images/WordSnakePage/joystick_bg");
  GameObject* knob = Centred("handle", stickObj, {0, 0}, {150, 150});
  // The knob ignores touches, so a finger on it reaches the joystick object beneath.
  AddImage(knob, "Images/WordSnakePage/joystick_handle")->SetRaycastTarget(false);
  auto* stick = stickObj->AddComponent<engine::Joystick>();
  stick->handle = knob->rectTransform();
  stick->handleRange = 0.6f;
  // A finger resting near the centre must not pick a random heading.
  stick->deadZone = 0.2f;
  // The snake reads the arrow keys itself; they must not turn the joystick as well.
  stick->keyboardFallback = false;
  return stickObj;
}

void BuildWordSnakeScene() {
  ScenesScripts::Public::GameFrame frame = ScenesScripts::Public::BuildGameFrame({.background = "", .title = ""});
  engine::Camera* camera = BuildCamera();

  GameObject* world = GameObject::Create("wordSnakeField");
  BuildField(world);
  GameObject* foods = GameObject::Create("wordFoodParentTransform", world);
  GameObject* snake = GameObject::Create("snakeParent", world);
  GameObject* explosion = GameObject::Create("explodeImgTransform", world);
  // The very high order keeps the explosion in front of the field, tiles and walls, which all use
  // negative orders.
  WorldPicture(explosion, "Images/WordSnakePage/explosion", {3, 3}, 100000, false);

  GameObject* controllers = GameObject::Create("WordSnakeGameManager");
  auto* foodParent = controllers->AddComponent<Controllers::WordFoodParentController>();
  foodParent->wordFoodParentTransform = foods->transform();
  auto* create = controllers->AddComponent<Controllers::SnakeCreateController>();
  create->snakeParent = snake->transform();
  create->virtualCamera = camera;
  // The sprites are stored in the order of this list, so reordering the paths changes the index of
  // each segment picture.
  for (const char* path : {"Images/WordSnakePage/segment_1", "Images/WordSnakePage/segment_2",
                           "Images/WordSnakePage/segment_3"})
    create->snakeSegmentSprites.push_back(engine::Resources::LoadSprite(path));
  auto* explode = controllers->AddComponent<Controllers::SnakeExplodeController>();
  explode->snakeParent = snake->transform();
  explode->explodeImgTransform = explosion->transform();
  auto* trigger = controllers->AddComponent<Controllers::SnakeTriggerController>();
  trigger->snakeParent = snake->transform();
  auto* move = controllers->AddComponent<Controllers::SnakeMoveController>();
  move->snakeParent = snake->transform();
  GameObject* stick = BuildJoystick(frame.content);
  // Both fields come from the same object: one gives the move controller the object itself, the
  // other its input component.
  move->joystickObject = stick;
  move->joystickControl = stick->GetComponent<engine::Joystick>();
  controllers->AddComponent<Manager::WordSnakeLoadDataManager>();
  controllers->AddComponent<Manager::WordSnakeGameManager>();

  // The title controller lives on the top panel but also gets its progress text from BuildStatus,
  // so it must exist before that call.
  auto* title = frame.topPanel->AddComponent<Controllers::TitleController>();
  title->titleText = frame.titleText;
  title->backButton = frame.backButton;
  title->soundButton = frame.soundButton;
  title->instrumentButton = frame.instrumentButton;
  BuildStatus(frame.canvas, title);

  ScenesScripts::Public::InstrumentPage page;
  page.text = kInstructions;
  ScenesScripts::Public::InstrumentPanelOptions instructions;
  instructions.title = kTitle;
  instructions.pages = {page};
  ScenesScripts::Public::AddSharedGameDialogs(std::move(instructions));
}

}  // namespace

void RegisterWordSnakeScene() {
  ToolsProject::RegisterScene(ToolsProject::SceneName::WordSnakeScene, BuildWordSnakeScene);
}

}  // namespace ScenesScripts::WordSnakeScene
