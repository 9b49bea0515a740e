/*
 * Builds the level map screen and registers it under its scene name. BuildMainChoiceLevelScene
 * ensures the persistent objects, then creates the canvas and lets one helper per area add the
 * header, title, two buttons and bottom counters. Helpers either fill a controller on their own
 * area or return a widget, which goes to the ChoiceLevelManager on the canvas. The strip of level
 * cards has its own canvas and is requested last. Name, title and counter texts start empty, and
 * clicks are not wired here.
 */
#include "scenes/main_choice_level/main_choice_level_scene.h"

#include <string>

#include "engine/core/canvas.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/main_choice_level/choice_level_manager.h"
#include "scenes/main_choice_level/head_name_controller.h"
#include "scenes/main_choice_level/level_strip_builder.h"
#include "scenes/main_choice_level/main_bottom_controller.h"
#include "shell/startup/persistent_objects.h"
#include "shell/ui/ui_parts.h"
#include "shell/scene/scene_loading.h"

namespace ScenesScripts::MainChoiceLevelScene {
namespace {

using namespace engine;
using namespace Public::UiParts;

constexpr Color kInk = Color::FromBytes(70, 60, 110);
constexpr Color kTitleInk = Color::FromBytes(255, 255, 255);
constexpr Color kTitleOutline = Color::FromBytes(230, 110, 20);

std::string ArtPath(const std::string& name) { return "Images/MainLevelPage/" + name; }

// Text kept on one line however long it grows.
Text* AddLineText(GameObject* o, const std::string& value, int size, Color color,
                  TextAnchor alignment, bool bold = false) {
  Text* t = AddText(o, value, size, color, alignment, bold);
  t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  return t;
}

// The whole plate is the button. Avatar and ring ignore raycasts, so a tap on them lands on the
// plate's image. Measured from the plate's left edge, the avatar takes 10 to 140 and the name 165
// to 615 of the 640 available.
void BuildHead(GameObject* canvas) {
  GameObject* head = Pinned("headButton", canvas, {0, 1}, {50, -40}, {640, 150});
  AddImage(head, ArtPath("head_bg"), true);
  auto* controller = head->AddComponent<Controllers::HeadNameController>();
  controller->headButton = head->AddComponent<Button>();

  GameObject* avatar = Pinned("avatarImage", head, {0, 0.5f}, {10, 0}, {130, 130});
  Image* avatarImage = AddImage(avatar, ArtPath("default_avatar"));
  avatarImage->SetRaycastTarget(false);
  avatarImage->SetClipToCircle(true);  // a square photo stays inside the round ring
  // The ring is a child of the avatar and so is drawn over the photo, covering the edge of the
  // circular cut.
  AddImage(Filling("avatarRing", avatar), ArtPath("avatar_ring"))->SetRaycastTarget(false);

  GameObject* name = Pinned("nickNameText", head, {0, 0.5f}, {165, 0}, {450, 110});
  Text* nick = AddText(name, "", 52, kInk, TextAnchor::MiddleLeft, true);
  // A long nickname shrinks from 52 down to 30 rather than running out of the plate.
  nick->SetBestFit(true, 30);

  controller->avatarImage = avatarImage;
  controller->nickNameText = nick;
}

// Shares the top right corner with the settings button. This one spans 230 to 630 from the right
// edge and settings 50 to 200, leaving 30 between them; widening settings or moving it left uses
// up that gap.
Button* BuildSelectBookButton(GameObject* canvas) {
  GameObject* select = Pinned("selectBookButton", canvas, {1, 1}, {-230, -45}, {400, 140});
  AddImage(select, ArtPath("select_book_button"), true);
  GameObject* icon = Pinned("selectBookIcon", select, {0, 0.5f}, {30, 4}, {90, 90});
  AddImage(icon, ArtPath("book_icon"))->SetRaycastTarget(false);
  // Icon and label are placed by hand: the icon ends at 120, the label runs from 130 to 380 within
  // the button's 400.
  GameObject* label = Pinned("selectBookText", select, {0, 0.5f}, {130, 4}, {250, 110});
  AddLineText(label, "换课本", 56, Color::white(), TextAnchor::MiddleCenter, true);
  return select->AddComponent<Button>();
}

Button* BuildSettingButton(GameObject* canvas) {
  GameObject* setting = Pinned("settingButton", canvas, {1, 1}, {-50, -40}, {150, 150});
  AddImage(setting, ArtPath("setting_button"));
  return setting->AddComponent<Button>();
}

Text* BuildTitle(GameObject* canvas) {
  GameObject* plate = Pinned("titleBg", canvas, {0.5f, 1}, {0, -40}, {980, 150});
  AddImage(plate, ArtPath("title_bg"), true)->SetRaycastTarget(false);
  // Insets of 40 at the sides and 8 at the bottom leave 900 by 142 of the 980 by 150 plate, so the
  // name is centred 4 units above the plate's middle.
  GameObject* title = Anchored("titleText", plate, {0, 0}, {1, 1}, {40, 8}, {-40, 0});
  Text* text = AddText(title, "", 64, kTitleInk, TextAnchor::MiddleCenter, true);
  text->SetBestFit(true, 36);  // a long book name shrinks inside its plate
  text->SetOutlineColor(kTitleOutline);
  text->SetOutlineWidth(4);
  return text;
}

// Splits a 1900 wide plate into three columns of 600, starting at 40, 650 and 1260. Columns are 10
// apart and the last ends at 1860, which leaves the same margin of 40 on the right as on the left.
void BuildBottom(GameObject* canvas) {
  GameObject* bottom = Pinned("mainBottom", canvas, {0.5f, 0}, {0, 40}, {1900, 150});
  AddImage(bottom, ArtPath("bottom_bg"), true)->SetRaycastTarget(false);
  auto* counters = bottom->AddComponent<Controllers::MainBottomController>();
  // Makes one empty column at the given x; the caller stores it in the matching field of the
  // counters' controller.
  auto counter = [&](const char* name, float x) {
    GameObject* o = Pinned(name, bottom, {0, 0.5f}, {x, 0}, {600, 120});
    return AddLineText(o, "", 42, kInk, TextAnchor::MiddleCenter);
  };
  counters->allNumText = counter("allNumText", 40);
  counters->learnNumText = counter("learnNumText", 650);
  counters->waitNumText = counter("waitNumText", 1260);
}

}  // namespace

void BuildMainChoiceLevelScene() {
  Public::EnsurePersistentObjects();

  GameObject* canvas = GameObject::CreateUI("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasScaler>();

  // Added first so that everything else on this canvas is drawn over it.
  AddImage(FillingScreen("background", canvas), ArtPath("background"))->SetRaycastTarget(false);

  BuildHead(canvas);
  Text* title = BuildTitle(canvas);
  Button* selectBook = BuildSelectBookButton(canvas);
  Button* setting = BuildSettingButton(canvas);
  BuildBottom(canvas);

  auto* manager = canvas->AddComponent<Manager::ChoiceLevelManager>();
  manager->selectBookButton = selectBook;
  manager->settingButton = setting;
  manager->titleText = title;

  // Runs on each build of the map but creates a strip just when no controller instance exists. The
  // result can be dropped because the controller is also reachable through its static Instance.
  CreateChoiceLevelController();
}

void RegisterMainChoiceLevelScene() {
  ToolsProject::RegisterScene(ToolsProject::SceneName::MainChoiceLevelScene,
                              BuildMainChoiceLevelScene);
}

}  // namespace ScenesScripts::MainChoiceLevelScene
