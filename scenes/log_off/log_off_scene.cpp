/*
 * Lays out the account removal screen and hands its working parts to LogOffSceneManager.
 * RegisterLogOffScene ties BuildLogOffScene to the scene's name. The builder ensures the
 * persistent objects, then makes a canvas with the manager on it, a back button and a card of
 * warning texts, code field and confirm button. The manager gets references to both buttons and
 * the field; no click handler is attached here.
 */
#include "scenes/log_off/log_off_scene.h"

#include "engine/core/rect_transform.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "scenes/log_off/log_off_scene_manager.h"
#include "shell/dialogs/dialog_look.h"
#include "shell/ui/ui_parts.h"
#include "shell/startup/persistent_objects.h"
#include "shell/scene/scene_loading.h"

namespace ScenesScripts::LogOffScene {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
namespace Look = Public::DialogLook;
namespace Ui = Public::UiParts;

constexpr Color kInk = Color::FromBytes(92, 52, 20);
constexpr Color kWarning = Color::FromBytes(211, 47, 47);
constexpr Color kHint = Color::FromBytes(176, 160, 140);

// Nests the field in a picture box: insets of 40 and 10 leave 680 by 140 for typing inside the 760
// by 160 box.
engine::InputField* CodeField(GameObject* card) {
  GameObject* box = Ui::Centred("codeBox", card, {0, -110}, {760, 160});
  Ui::AddImage(box, "Images/SettingPage/input", true)->SetRaycastTarget(false);
  GameObject* fieldObj = Ui::Anchored("vertificationCodeText", box, {0, 0}, {1, 1}, {40, 10}, {-40, -10});
  // The box picture ignores raycasts, so this invisible image gives the field a surface that can
  // be tapped.
  fieldObj->AddComponent<engine::Image>()->SetColor(Color::clear());
  engine::Text* text = Ui::AddText(Ui::Filling("Text", fieldObj), "", 68, kInk, TextAnchor::MiddleCenter, true);
  engine::Text* hint = Ui::AddText(Ui::Filling("Placeholder", fieldObj), "请输入6位验证码", 58, kHint);
  // Neither line may wrap, so a long entry stays on one row instead of breaking inside the box.
  for (engine::Text* t : {text, hint}) t->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
  auto* field = fieldObj->AddComponent<engine::InputField>();
  field->textComponent = text;
  field->placeholder = hint;
  field->characterLimit = 12;  // room for what a paste brings along; the check wants 6 after cleaning
  return field;
}

}  // namespace

void BuildLogOffScene() {
  Public::EnsurePersistentObjects();
  GameObject* canvas = Ui::ScreenCanvas();
  Ui::AddImage(Ui::FillingScreen("background", canvas), "Images/SettingPage/background");
  auto* manager = canvas->AddComponent<Manager::LogOffSceneManager>();

  GameObject* back = Ui::Anchored("backButton", canvas, {0, 1}, {0, 1}, {48, -184}, {198, -34});
  Ui::AddImage(back, "Images/SettingPage/back_button");
  manager->backButton = back->AddComponent<engine::Button>();

  // Rows are placed by hand from the card's centre, which has 450 above and below it: picture 260
  // to 400, title 150 to 250, notice -20 to 140, code box -190 to -30, button -395 to -245. No
  // layout group moves them, so a taller row needs its neighbours shifted too.
  GameObject* card = Look::CreateCard("logOffPanel", canvas, {1500, 900}, {0, -20});
  Look::CreatePicture("warningImage", card, "Images/LogOffPage/warning", {150, 140}, {0, 330});
  Look::CreateLabel("titleText", card, "注销账号", 76, {1000, 100}, {0, 200}, kWarning, true);
  Look::CreateLabel("noticeText", card,
                    "验证码已发送到你的手机，请输入6位验证码。\n注销后，你的学习记录和宝石都会被删除，无法恢复。", 46,
                    {1300, 160}, {0, 60}, kInk);
  manager->vertificationCodeText = CodeField(card);
  manager->confirmButton = Look::CreateCaptionButton("confirmButton", card, Look::ButtonColour::Orange, "confirmText",
                                                     "确认注销", {480, 150}, {0, -320});
}

void RegisterLogOffScene() { ToolsProject::RegisterScene(ToolsProject::SceneName::LogOffScene, BuildLogOffScene); }

}  // namespace ScenesScripts::LogOffScene
