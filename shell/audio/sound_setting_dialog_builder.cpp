// The sound dialog's look: a dimmed screen, a rounded card with a title ribbon, one
// row per switch (icon, name, on/off switch) and a big confirm button. Canvas units of
// the 2532 x 1170 reference screen.
#include <string>

#include "engine/core/canvas.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "shell/audio/sound_setting_dialog_manager.h"
#include "shell/panels/my_toggle_controller.h"

namespace ScenesScripts::Public {
namespace {

constexpr engine::Color kInk = engine::Color::FromBytes(58, 63, 107);
constexpr engine::Color kInkOff = engine::Color::FromBytes(120, 126, 150);  // a switched-off row
constexpr engine::Color kRibbonOutline = engine::Color::FromBytes(40, 53, 147);
constexpr engine::Color kButtonOutline = engine::Color::FromBytes(191, 54, 12);

engine::GameObject* Node(const std::string& name, engine::GameObject* parent, engine::Vec2 size,
                         engine::Vec2 position = {}) {
  engine::GameObject* obj = engine::GameObject::CreateUI(name, parent);
  obj->rectTransform()->SetSizeDelta(size);
  obj->rectTransform()->SetAnchoredPosition(position);
  return obj;
}

engine::Image* Picture(engine::GameObject* obj, const std::string& name, bool sliced = false) {
  auto* image = obj->AddComponent<engine::Image>();
  image->SetSprite(engine::Resources::LoadSprite("Images/SoundSetting/" + name));
  if (sliced) image->SetType(engine::Image::Type::Sliced);
  return image;
}

engine::Text* Label(engine::GameObject* obj, const std::string& value, int size, engine::Color color,
                    engine::TextAnchor alignment) {
  auto* text = obj->AddComponent<engine::Text>();
  text->SetText(value);
  text->SetFontSize(size);
  text->SetColor(color);
  text->SetAlignment(alignment);
  text->SetFontStyle(engine::FontStyle::Bold);
  text->SetRaycastTarget(false);
  return text;
}

void Outline(engine::Text* text, engine::Color color) {
  text->SetOutlineColor(color);
  text->SetOutlineWidth(4);
}

// One row: icon, name and a switch; the switch object is named after the manager's field.
MyToggleController* SwitchRow(engine::GameObject* panel, const std::string& field, const std::string& icon,
                              const std::string& caption, float y) {
  engine::GameObject* row = Node(field + "Row", panel, {820, 160}, {0, y});
  Picture(row, "row_background", true)->SetRaycastTarget(false);
  Picture(Node("icon", row, {120, 120}, {-320, 0}), icon)->SetRaycastTarget(false);
  engine::Text* label = Label(Node("label", row, {420, 120}, {-40, 0}), caption, 64, kInk,
                              engine::TextAnchor::MiddleLeft);

  engine::GameObject* switchObj = Node(field, row, {220, 116}, {270, 0});
  engine::Image* track = Picture(switchObj, "switch_off");
  auto* toggle = switchObj->AddComponent<engine::Toggle>();
  toggle->targetGraphic = track;
  auto* controller = switchObj->AddComponent<MyToggleController>();
  controller->toggle = toggle;
  controller->toggleImage = track;
  controller->selectedSprite = engine::Resources::LoadSprite("Images/SoundSetting/switch_on");
  controller->unSelectedSprite = engine::Resources::LoadSprite("Images/SoundSetting/switch_off");
  controller->toggleText = label;
  controller->selectedColor = kInk;
  controller->unSelectedColor = kInkOff;
  return controller;
}

}  // namespace

SoundSettingDialogManager* CreateSoundSettingDialog() {
  engine::BuildScope scope;
  engine::GameObject* root = engine::GameObject::CreateUI("SoundSettingDialog");
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->sortingOrder = kSoundDialogCanvasOrder;
  auto* scaler = root->AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {2532, 1170};
  scaler->matchWidthOrHeight = 1;
  auto* manager = root->AddComponent<SoundSettingDialogManager>();

  // Full screen and a raycast target: the game below takes no taps while it is open.
  engine::GameObject* dialog = engine::GameObject::CreateUI("dialogDialog", root);
  dialog->rectTransform()->Stretch();
  dialog->AddComponent<engine::Image>()->SetColor(engine::Color::FromBytes(10, 14, 30, 150));

  engine::GameObject* panel = Node("panel", dialog, {1000, 880}, {0, -20});
  Picture(panel, "dialog_panel", true);

  engine::GameObject* ribbon = Node("titleRibbon", panel, {640, 140}, {0, 420});
  Picture(ribbon, "title_ribbon", true)->SetRaycastTarget(false);
  engine::GameObject* title = Node("titleText", ribbon, {600, 120}, {0, 6});
  Outline(Label(title, "声音设置", 76, engine::Color::white(), engine::TextAnchor::MiddleCenter), kRibbonOutline);

  manager->effectSoundToggleController = SwitchRow(panel, "effectSoundToggleController", "icon_effect", "音效", 220);
  manager->bgMusicToggleController = SwitchRow(panel, "bgMusicToggleController", "icon_music", "背景音乐", 40);
  manager->chineseSoundToggleController =
      SwitchRow(panel, "chineseSoundToggleController", "icon_chinese", "中文发音", -140);

  engine::GameObject* confirm = Node("confirmButton", panel, {440, 150}, {0, -322});
  Picture(confirm, "confirm_button", true);
  manager->confirmButton = confirm->AddComponent<engine::Button>();
  Outline(Label(Node("confirmText", confirm, {400, 130}, {0, 6}), "确定", 70, engine::Color::white(),
                engine::TextAnchor::MiddleCenter),
          kButtonOutline);

  manager->dialogDialog = dialog;
  return manager;
}

}  // namespace ScenesScripts::Public
