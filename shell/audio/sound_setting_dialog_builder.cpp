// The sound dialog's look: a dimmed screen, a rounded card with a title ribbon, one
// row per switch (icon, name, on/off switch) and a big confirm button. Canvas units of
// the 2532 x 1170 reference screen.
#include <string>

#include "engine/core/game_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "shell/audio/sound_setting_dialog_manager.h"
#include "shell/panels/my_toggle_controller.h"
#include "shell/ui/ui_parts.h"

namespace ScenesScripts::Public {
namespace {

namespace Ui = UiParts;

constexpr engine::Color kInk = engine::Color::FromBytes(58, 63, 107);
constexpr engine::Color kInkOff = engine::Color::FromBytes(120, 126, 150);  // a switched-off row
constexpr engine::Color kRibbonOutline = engine::Color::FromBytes(40, 53, 147);
constexpr engine::Color kButtonOutline = engine::Color::FromBytes(191, 54, 12);

std::string SoundPicture(const std::string& name) { return "Images/SoundSetting/" + name; }

void Outline(engine::Text* text, engine::Color color) {
  text->SetOutlineColor(color);
  text->SetOutlineWidth(4);
}

// One row: icon, name and a switch; the switch object is named after the manager's field.
MyToggleController* SwitchRow(engine::GameObject* panel, const std::string& field, const std::string& icon,
                              const std::string& caption, float y) {
  // Icon, label and switch are placed from the row's centre: the icon covers x -380 to -260, the
  // label begins at -250 and the switch ends at 380, inside the row's edges at -410 and 410.
  engine::GameObject* row = Ui::Centred(field + "Row", panel, {0, y}, {820, 160});
  // The background and the icon are decoration, so they are taken out of raycasts and do not catch
  // taps.
  Ui::AddImage(row, SoundPicture("row_background"), true)->SetRaycastTarget(false);
  Ui::AddImage(Ui::Centred("icon", row, {-320, 0}, {120, 120}), SoundPicture(icon))->SetRaycastTarget(false);
  engine::Text* label = Ui::AddText(Ui::Centred("label", row, {-40, 0}, {420, 120}), caption, 64, kInk,
                                    engine::TextAnchor::MiddleLeft, true);

  engine::GameObject* switchObj = Ui::Centred(field, row, {270, 0}, {220, 116});
  // One Image serves both as the toggle's target graphic and as the picture handed to the
  // controller. It begins as switch_off; SoundSettingDialogManager::Start sets the stored state
  // later.
  engine::Image* track = Ui::AddImage(switchObj, SoundPicture("switch_off"));
  auto* toggle = switchObj->AddComponent<engine::Toggle>();
  toggle->targetGraphic = track;
  auto* controller = switchObj->AddComponent<MyToggleController>();
  controller->toggle = toggle;
  controller->toggleImage = track;
  controller->selectedSprite = engine::Resources::LoadSprite(SoundPicture("switch_on"));
  controller->unSelectedSprite = engine::Resources::LoadSprite(SoundPicture("switch_off"));
  // The controller gets the label together with its two colours. kInk is also the colour the label
  // is created with, so the two uses must stay the same.
  controller->toggleText = label;
  controller->selectedColor = kInk;
  controller->unSelectedColor = kInkOff;
  return controller;
}

}  // namespace

// Builds the object tree and fills in the manager's references; reading the settings and attaching
// the handlers is left to the manager's Start. The manager sits on the root, while the part that
// gets hidden is the child dialogDialog, so hiding the dialog does not deactivate the manager's
// own object.
SoundSettingDialogManager* CreateSoundSettingDialog() {
  engine::BuildScope scope;
  engine::GameObject* root = Ui::ScreenCanvas("SoundSettingDialog", kSoundDialogCanvasOrder);
  auto* manager = root->AddComponent<SoundSettingDialogManager>();

  // Full screen and a raycast target: the game below takes no taps while it is open.
  engine::GameObject* dialog = Ui::Filling("dialogDialog", root);
  // An alpha of 150 out of 255 is about 59 percent, so the game stays visible behind the dialog.
  dialog->AddComponent<engine::Image>()->SetColor(engine::Color::FromBytes(10, 14, 30, 150));

  engine::GameObject* panel = Ui::Centred("panel", dialog, {0, -20}, {1000, 880});
  Ui::AddImage(panel, SoundPicture("dialog_panel"), true);

  // Centred at 420 and 140 high, the ribbon reaches up to 490, which is 50 above the panel's top
  // edge at 440.
  engine::GameObject* ribbon = Ui::Centred("titleRibbon", panel, {0, 420}, {640, 140});
  Ui::AddImage(ribbon, SoundPicture("title_ribbon"), true)->SetRaycastTarget(false);
  engine::GameObject* title = Ui::Centred("titleText", ribbon, {0, 6}, {600, 120});
  Outline(Ui::AddText(title, "声音设置", 76, engine::Color::white(), engine::TextAnchor::MiddleCenter, true),
          kRibbonOutline);

  // The rows are 180 apart and 160 high, which leaves 20 between them. The lowest ends at -220,
  // and the confirm button begins below it at -247.
  manager->effectSoundToggleController = SwitchRow(panel, "effectSoundToggleController", "icon_effect", "音效", 220);
  manager->bgMusicToggleController = SwitchRow(panel, "bgMusicToggleController", "icon_music", "背景音乐", 40);
  manager->chineseSoundToggleController =
      SwitchRow(panel, "chineseSoundToggleController", "icon_chinese", "中文发音", -140);

  engine::GameObject* confirm = Ui::Centred("confirmButton", panel, {0, -322}, {440, 150});
  Ui::AddImage(confirm, SoundPicture("confirm_button"), true);
  manager->confirmButton = confirm->AddComponent<engine::Button>();
  Outline(Ui::AddText(Ui::Centred("confirmText", confirm, {0, 6}, {400, 130}), "确定", 70, engine::Color::white(),
                      engine::TextAnchor::MiddleCenter, true),
          kButtonOutline);

  // ShowDialog and HideDialog do nothing while this reference is null, so without it the dialog
  // would stay on screen from the start.
  manager->dialogDialog = dialog;
  return manager;
}

}  // namespace ScenesScripts::Public
