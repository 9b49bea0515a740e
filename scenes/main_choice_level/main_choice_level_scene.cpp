#include "scenes/main_choice_level/main_choice_level_scene.h"

#include <string>

#include "engine/core/canvas.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene_manager.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/main_choice_level/choice_level_manager.h"
#include "scenes/main_choice_level/head_name_controller.h"
#include "scenes/main_choice_level/level_strip_builder.h"
#include "scenes/main_choice_level/main_bottom_controller.h"
#include "shell/startup/persistent_objects.h"

namespace ScenesScripts::MainChoiceLevelScene {
namespace {

using namespace engine;

constexpr Color kInk = Color::FromBytes(70, 60, 110);
constexpr Color kTitleInk = Color::FromBytes(255, 255, 255);
constexpr Color kTitleOutline = Color::FromBytes(230, 110, 20);

Sprite Art(const std::string& name) { return Resources::LoadSprite("Images/MainLevelPage/" + name); }

// A node placed by an anchor corner of the parent: `anchor` (0..1 each), `pivot` the
// same corner of the node, `offset` from there.
GameObject* Anchored(const char* name, GameObject* parent, Vec2 anchor, Vec2 offset, Vec2 size) {
  GameObject* o = GameObject::CreateUI(name, parent);
  RectTransform* rt = o->rectTransform();
  rt->SetAnchors(anchor, anchor);
  rt->SetPivot(anchor);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(offset);
  return o;
}

Image* AddImage(GameObject* o, const std::string& art, bool sliced = false) {
  Image* image = o->AddComponent<Image>();
  image->SetSprite(Art(art));
  if (sliced) image->SetType(Image::Type::Sliced);
  return image;
}

Text* AddText(GameObject* o, const std::string& value, int size, Color color, TextAnchor alignment) {
  Text* t = o->AddComponent<Text>();
  t->SetText(value);
  t->SetFontSize(size);
  t->SetColor(color);
  t->SetAlignment(alignment);
  t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  t->SetRaycastTarget(false);
  return t;
}

void BuildHead(GameObject* canvas) {
  GameObject* head = Anchored("headButton", canvas, {0, 1}, {50, -40}, {640, 150});
  AddImage(head, "head_bg", true);
  auto* controller = head->AddComponent<Controllers::HeadNameController>();
  controller->headButton = head->AddComponent<Button>();

  GameObject* avatar = Anchored("avatarImage", head, {0, 0.5f}, {10, 0}, {130, 130});
  Image* avatarImage = AddImage(avatar, "default_avatar");
  avatarImage->SetRaycastTarget(false);
  GameObject* ring = GameObject::CreateUI("avatarRing", avatar);
  ring->rectTransform()->Stretch();
  AddImage(ring, "avatar_ring")->SetRaycastTarget(false);

  GameObject* name = Anchored("nickNameText", head, {0, 0.5f}, {165, 0}, {450, 110});
  Text* nick = AddText(name, "", 52, kInk, TextAnchor::MiddleLeft);
  nick->SetFontStyle(FontStyle::Bold);
  nick->SetHorizontalOverflow(HorizontalWrapMode::Wrap);

  controller->avatarImage = avatarImage;
  controller->nickNameText = nick;
}

Button* BuildSelectBookButton(GameObject* canvas) {
  GameObject* select = Anchored("selectBookButton", canvas, {1, 1}, {-230, -45}, {400, 140});
  AddImage(select, "select_book_button", true);
  GameObject* icon = Anchored("selectBookIcon", select, {0, 0.5f}, {30, 4}, {90, 90});
  AddImage(icon, "book_icon")->SetRaycastTarget(false);
  GameObject* label = Anchored("selectBookText", select, {0, 0.5f}, {130, 4}, {250, 110});
  AddText(label, "换课本", 56, Color::white(), TextAnchor::MiddleCenter)->SetFontStyle(FontStyle::Bold);
  return select->AddComponent<Button>();
}

Button* BuildSettingButton(GameObject* canvas) {
  GameObject* setting = Anchored("settingButton", canvas, {1, 1}, {-50, -40}, {150, 150});
  AddImage(setting, "setting_button");
  return setting->AddComponent<Button>();
}

Text* BuildTitle(GameObject* canvas) {
  GameObject* plate = Anchored("titleBg", canvas, {0.5f, 1}, {0, -40}, {980, 150});
  AddImage(plate, "title_bg", true)->SetRaycastTarget(false);
  GameObject* title = GameObject::CreateUI("titleText", plate);
  title->rectTransform()->Stretch();
  title->rectTransform()->SetOffsetMin({40, 8});
  title->rectTransform()->SetOffsetMax({-40, 0});
  Text* text = AddText(title, "", 64, kTitleInk, TextAnchor::MiddleCenter);
  text->SetFontStyle(FontStyle::Bold);
  text->SetOutlineColor(kTitleOutline);
  text->SetOutlineWidth(4);
  text->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
  return text;
}

void BuildBottom(GameObject* canvas) {
  GameObject* bottom = Anchored("mainBottom", canvas, {0.5f, 0}, {0, 40}, {1900, 150});
  AddImage(bottom, "bottom_bg", true)->SetRaycastTarget(false);
  auto* counters = bottom->AddComponent<Controllers::MainBottomController>();
  auto counter = [&](const char* name, float x) {
    GameObject* o = Anchored(name, bottom, {0, 0.5f}, {x, 0}, {600, 120});
    return AddText(o, "", 42, kInk, TextAnchor::MiddleCenter);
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

  GameObject* background = GameObject::CreateUI("background", canvas);
  background->rectTransform()->Stretch();
  AddImage(background, "background")->SetRaycastTarget(false);

  BuildHead(canvas);
  Text* title = BuildTitle(canvas);
  Button* selectBook = BuildSelectBookButton(canvas);
  Button* setting = BuildSettingButton(canvas);
  BuildBottom(canvas);

  auto* manager = canvas->AddComponent<Manager::ChoiceLevelManager>();
  manager->selectBookButton = selectBook;
  manager->settingButton = setting;
  manager->titleText = title;

  CreateChoiceLevelController();
}

void RegisterMainChoiceLevelScene() { SceneRegistry::Register("MainChoiceLevelScene", BuildMainChoiceLevelScene); }

}  // namespace ScenesScripts::MainChoiceLevelScene
