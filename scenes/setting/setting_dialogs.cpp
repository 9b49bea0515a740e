// The settings screen's own dialogs (nickname, avatar, contact, suggestion) on a canvas
// above the screen and below the shared message dialog.
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "scenes/setting/advice_dialog_controller.h"
#include "scenes/setting/avatar_parent_image_list_controller.h"
#include "scenes/setting/avatar_parent_image_script.h"
#include "scenes/setting/change_avatar_dialog_controller.h"
#include "scenes/setting/change_nick_name_dialog_controller.h"
#include "scenes/setting/contact_us_dialog_controller.h"
#include "scenes/setting/setting_canvas_fit.h"
#include "scenes/setting/setting_color_utils.h"
#include "scenes/setting/setting_scene_parts.h"
#include "shell/dialogs/dialog_look.h"
#include "shell/ui/ui_parts.h"

namespace ScenesScripts::SettingScene::Parts {
namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using Utils::SettingColorUtils;
namespace Look = Public::DialogLook;
namespace Ui = Public::UiParts;

// Expressed relative to the shared dialogs' order, so a message raised while one of these dialogs
// is open still appears above it, even if that order changes.
constexpr int kSettingDialogCanvasOrder = Look::kDialogCanvasOrder - 50;
constexpr engine::Color kHint = engine::Color::FromBytes(176, 160, 140);

// Positions on a card count from its centre with y upwards. The ribbon straddles the top edge: on
// a card 660 high its centre is at 320 and it spans 255 to 385, so 55 of it stands out above the
// edge at 330.
GameObject* Card(GameObject* dialog, Vec2 size, const std::string& title) {
  GameObject* card = Look::CreateCard("panel", dialog, size);
  GameObject* ribbon = Ui::Centred("titleRibbon", card, {0, size.y / 2 - 10}, {520, 130});
  Ui::AddImage(ribbon, Art("title_ribbon"), true)->SetRaycastTarget(false);
  // Raising only the lower edge moves the centred title a little above the ribbon's middle.
  GameObject* titleArea = Ui::Anchored("titleText", ribbon, {0, 0}, {1, 1}, {0, 12});
  engine::Text* text = Ui::AddText(titleArea, title, 64, engine::Color::white(), TextAnchor::MiddleCenter, true);
  text->SetOutlineColor(SettingColorUtils::TitleOutlineColor);
  text->SetOutlineWidth(4);
  return card;
}

// A white rounded box holding a text field named `field`.
engine::InputField* FieldBox(GameObject* card, const std::string& field, const std::string& hint, Vec2 position,
                             Vec2 size, int characterLimit, bool wrap, int fontSize = 54) {
  GameObject* box = Ui::Centred(field + "Box", card, position, size);
  Ui::AddImage(box, Art("input"), true)->SetRaycastTarget(false);
  // The margin keeps text off the rounded border: a 960 x 150 box leaves a field of 880 x 118.
  GameObject* fieldObj = Ui::Anchored(field, box, {0, 0}, {1, 1}, {40, 16}, {-40, -16});
  // Invisible, but it gives the input field a surface to tap, since the box picture behind it
  // ignores taps.
  fieldObj->AddComponent<engine::Image>()->SetColor(engine::Color::clear());
  const TextAnchor alignment = wrap ? TextAnchor::UpperLeft : TextAnchor::MiddleLeft;
  engine::Text* text = Ui::AddText(Ui::Filling("Text", fieldObj), "", fontSize, SettingColorUtils::TextColor, alignment);
  engine::Text* placeholder = Ui::AddText(Ui::Filling("Placeholder", fieldObj), hint, fontSize, kHint, alignment);
  // Typed text and hint get the same alignment, size and overflow, so the first typed character
  // appears where the hint stood. Without wrapping, a long line runs on instead of breaking.
  for (engine::Text* t : {text, placeholder})
    t->SetHorizontalOverflow(wrap ? engine::HorizontalWrapMode::Wrap : engine::HorizontalWrapMode::Overflow);
  auto* input = fieldObj->AddComponent<engine::InputField>();
  input->textComponent = text;
  input->placeholder = placeholder;
  input->characterLimit = characterLimit;
  return input;
}

// Writes the two buttons into the controller's own references. At 380 wide and centred on -240 and
// 240 they leave a gap of 100. The caller picks y to suit its card's height: -200 on the 660 high
// card puts their lower edge at -270, 60 above the card's edge.
void CancelAndConfirm(GameObject* card, float y, engine::Ref<engine::Button>& cancel, engine::Ref<engine::Button>& confirm) {
  cancel = Look::CreateCaptionButton("cancelButton", card, Look::ButtonColour::Blue, "cancelText", "取消", {380, 140},
                                     {-240, y});
  confirm = Look::CreateCaptionButton("confirmButton", card, Look::ButtonColour::Orange, "confirmText", "确定",
                                      {380, 140}, {240, y});
}

// Each dialog sits in a full-screen holder that stays active (its controller keeps
// running while the dialog is hidden), with the dimmed dialog inside it.
void BuildNickNameDialog(GameObject* canvas) {
  GameObject* holder = Ui::Filling("ChangeNickNameDialog", canvas);
  auto* controller = holder->AddComponent<Controllers::ChangeNickNameDialogController>();
  GameObject* dialog = Look::CreateBackdrop("dialog", holder);
  GameObject* card = Card(dialog, {1240, 660}, "修改昵称");
  Look::CreateLabel("hintText", card, "给自己起一个好听的名字吧", 50, {1000, 80}, {0, 150}, SettingColorUtils::TextColor);
  // The limit is 16 characters on a single line. The box spans -65 to 85, between the hint label,
  // which ends at 110, and the buttons, which begin at -130.
  controller->nickNameInput = FieldBox(card, "nickNameInput", "请输入新的昵称", {0, 10}, {960, 150}, 16, false);
  CancelAndConfirm(card, -200, controller->cancelButton, controller->confirmButton);
  controller->dialog = dialog;
}

void BuildAvatarDialog(GameObject* canvas) {
  GameObject* holder = Ui::Filling("ChangeAvatarDialog", canvas);
  auto* controller = holder->AddComponent<Controllers::ChangeAvatarDialogController>();
  GameObject* dialog = Look::CreateBackdrop("dialog", holder);
  GameObject* card = Card(dialog, {1960, 960}, "更换头像");

  // This outer object only places the preview. The picture is inset by 51 to 340 - 102 = 238
  // square, and the frame art is a second child of the same name, added after the picture so that
  // it covers the picture's edges.
  GameObject* preview = Ui::Centred("previewFrame", card, {-700, 60}, {340, 340});
  GameObject* picture =
      Ui::Anchored("showAvatarImage", preview, {0, 0}, {1, 1}, {51, 51}, {-51, -51});
  // Stands in until the controller shows another picture.
  engine::Image* shown = Ui::AddImage(picture, ItemScripts::Setting::AvatarParentImageScript::kPlaceholder);
  shown->SetRaycastTarget(false);
  Ui::AddImage(Ui::Filling("previewFrame", preview), Art("avatar_frame_dialog"))->SetRaycastTarget(false);
  Look::CreateLabel("previewText", card, "选一个喜欢的头像", 48, {420, 80}, {-700, -170}, SettingColorUtils::TextColor,
                    true);

  // The width is exactly six columns: 6 x 200 + 5 x 24 = 1320. Two rows need 2 x 200 + 40 = 440 of
  // the 460 height, so twelve avatars fit. With middle alignment, further rows would spill out
  // both above and below. The grid starts at 210 - 660 = -450, which is 80 to the right of the
  // preview frame.
  GameObject* gridObj = Ui::Centred("avatarParent", card, {210, 40}, {1320, 460});
  auto* grid = gridObj->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = {200, 200};
  grid->spacing = {24, 40};
  grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 6;
  grid->childAlignment = TextAnchor::MiddleCenter;
  auto* list = gridObj->AddComponent<Controllers::AvatarParentImageListController>();
  // The list controller sits on the very object it fills, so the pooled items become cells of this
  // layout group.
  list->avatarParent = gridObj;

  CancelAndConfirm(card, -350, controller->cancelButton, controller->confirmButton);
  controller->showAvatarImage = shown;
  controller->dialog = dialog;
}

void BuildContactDialog(GameObject* canvas) {
  GameObject* holder = Ui::Filling("ContactUsDialog", canvas);
  auto* controller = holder->AddComponent<Controllers::ContactUsDialogController>();
  GameObject* dialog = Look::CreateBackdrop("dialog", holder);
  GameObject* card = Card(dialog, {1300, 720}, "联系我们");
  // Left empty because the text arrives with ShowDialog. The label reaches down to -120 and the
  // button begins at -160, so longer contact text has only the label's 340 of height to use.
  controller->contactUsText =
      Look::CreateLabel("contactUsText", card, "", 54, {1200, 340}, {0, 50}, SettingColorUtils::TextColor);
  controller->confirmButton = Look::CreateCaptionButton("confirmButton", card, Look::ButtonColour::Orange,
                                                        "confirmText", "我知道了", {440, 140}, {0, -230});
  controller->dialog = dialog;
}

void BuildAdviceDialog(GameObject* canvas) {
  GameObject* holder = Ui::Filling("AdviceDialog", canvas);
  auto* controller = holder->AddComponent<Controllers::AdviceDialogController>();
  GameObject* dialog = Look::CreateBackdrop("dialog", holder);
  // The field is 1280 - 80 = 1200 wide inside its box, which holds 25 full-width characters at
  // size 48; the limit of 150 therefore fills six lines. Box size, font size and limit have to
  // change together.
  GameObject* card = Card(dialog, {1500, 820}, "意见反馈");
  // As much as the box shows: six wrapped lines.
  controller->inputText =
      FieldBox(card, "inputText", "写下你的想法或建议，我们会认真阅读哦", {0, 70}, {1280, 410}, 150, true, 48);
  CancelAndConfirm(card, -260, controller->cancelButton, controller->confirmButton);
  controller->dialog = dialog;
}

}  // namespace

void BuildSettingDialogs() {
  GameObject* canvas = Look::CreateCanvas("SettingDialogs", kSettingDialogCanvasOrder);
  // The widest card is 1960, so the canvas has to keep its full reference width on narrow screens;
  // scaled by height alone, the card's sides could be cut off.
  canvas->AddComponent<Controllers::SettingCanvasFit>();
  // All four dialogs share this canvas, each under its own holder, so hiding one leaves the others
  // and their controllers untouched.
  BuildNickNameDialog(canvas);
  BuildAvatarDialog(canvas);
  BuildContactDialog(canvas);
  BuildAdviceDialog(canvas);
}

}  // namespace ScenesScripts::SettingScene::Parts
