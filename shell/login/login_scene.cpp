/*
 * Builds the sign-in screen in code and fills the refs of a LoginManager with the parts it makes.
 * Both steps are built at once in the same places on the card, and the manager shows one at a
 * time. Names and positions are fixed here, while handlers and visibility are left to the
 * manager's Start. RegisterLoginScene only hands the builder over under the scene's name, so it
 * has to run before that scene is loaded.
 */
#include "shell/login/login_scene.h"

#include <string>

#include "engine/core/rect_transform.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "shell/login/login_manager.h"
#include "shell/ui/ui_parts.h"
#include "shell/startup/persistent_objects.h"
#include "shell/scene/scene_loading.h"

namespace ScenesScripts::LoginScene {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
namespace Ui = Public::UiParts;

constexpr Color kInk = Color::FromBytes(48, 56, 120);
constexpr Color kHint = Color::FromBytes(160, 164, 190);
constexpr Color kLink = Color::FromBytes(30, 136, 229);
constexpr Color kOrangeRim = Color::FromBytes(191, 54, 12);
constexpr Color kGreenRim = Color::FromBytes(27, 94, 32);
constexpr Color kBlueRim = Color::FromBytes(13, 71, 161);
constexpr int kFieldFont = 58;

std::string Art(const char* name) { return std::string("Images/Login/") + name; }

// A one-line text field: its text and placeholder fill `obj` inside side margins.
engine::InputField* AddField(GameObject* obj, const std::string& hint, int characterLimit) {
  // The image is invisible but still gives the field an area to tap.
  obj->AddComponent<engine::Image>()->SetColor(Color::clear());  // the box is drawn by the parent
  GameObject* textArea = Ui::Anchored("Text", obj, {0, 0}, {1, 1}, {10, 0}, {-30, 0});
  engine::Text* text = Ui::AddText(textArea, "", kFieldFont, kInk, TextAnchor::MiddleLeft);
  // Long input runs on in one line instead of wrapping out of the box.
  text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
  // Uses the same margins as the text area, so the hint sits exactly where typed text will appear.
  GameObject* hintArea = Ui::Anchored("Placeholder", obj, {0, 0}, {1, 1}, {10, 0}, {-30, 0});
  engine::Text* hintText = Ui::AddText(hintArea, hint, kFieldFont, kHint, TextAnchor::MiddleLeft);
  auto* field = obj->AddComponent<engine::InputField>();
  field->textComponent = text;
  field->placeholder = hintText;
  // This only caps typing. The manager judges the cleaned text, so a limit may be higher than the
  // length it accepts: the code field takes 12 characters while Confirm wants 6.
  field->characterLimit = characterLimit;
  return field;
}

// A rounded white box with an icon on the left, holding a field named `fieldName`.
engine::InputField* FieldBox(GameObject* box, const char* icon, const std::string& fieldName,
                             const std::string& prefix, const std::string& hint, int characterLimit) {
  Ui::AddImage(box, Art("input"), true);
  // sizeDelta equals the real width only for a box of fixed size, as Centred makes; a stretched
  // box would put the icon in the wrong place.
  const float width = box->rectTransform()->sizeDelta().x;
  Ui::AddImage(Ui::Centred("icon", box, {-width / 2 + 75, 0}, {86, 86}), Art(icon));
  // Distance from the box's left edge to the field. The icon covers 32 to 118, so 130 clears it; a
  // prefix covers 135 to 245 and pushes the field to 250.
  float left = 130;
  if (!prefix.empty()) {
    // The prefix is a label only. It is not part of the field's text, so the manager reads the
    // number without it.
    Ui::AddText(Ui::Centred("prefixText", box, {-width / 2 + 190, 0}, {110, 120}), prefix, kFieldFont, kInk);
    left = 250;
  }
  GameObject* fieldObj = Ui::Anchored(fieldName, box, {0, 0}, {1, 1}, {left, 0}, {-20, 0});
  return AddField(fieldObj, hint, characterLimit);
}

engine::Text* LinkText(GameObject* obj, const std::string& value) {
  obj->AddComponent<engine::Image>()->SetColor(Color::clear());  // the whole word takes the tap
  engine::Text* text = Ui::Label(obj, "linkText", value, 46, kLink);
  text->SetBestFit(true, 30);  // glyphs rounded at a small screen's scale may not fit exactly
  return text;
}

void BuildLoginScene() {
  Public::EnsurePersistentObjects();
  GameObject* canvas = Ui::ScreenCanvas();
  Ui::AddImage(Ui::FillingScreen("background", canvas), Art("background"));

  engine::Text* title = Ui::AddText(Ui::Centred("titleText", canvas, {0, 470}, {1600, 170}), "单词乐园", 112,
                                    Color::white(), TextAnchor::MiddleCenter, true);
  title->SetOutlineColor(Color::FromBytes(239, 108, 0));
  title->SetOutlineWidth(6);

  GameObject* card = Ui::Centred("loginPanel", canvas, {0, -50}, {1300, 820});
  Ui::AddImage(card, Art("card"), true);
  Ui::AddText(Ui::Centred("loginTitleText", card, {0, 300}, {760, 110}), "手机号登录", 70, kInk,
              TextAnchor::MiddleCenter, true);

  // The manager sits on an object of its own, outside the card, so hiding parts of the form never
  // switches it off. Every ref below must be set before its Start, which wires only the buttons it
  // finds.
  auto* manager = GameObject::Create("LoginManager")->AddComponent<LoginScene::Manager::LoginManager>();

  // Phone step.
  GameObject* phoneBox = Ui::Centred("phoneNumInputObject", card, {0, 140}, {1040, 150});
  manager->phoneNumInputObject = phoneBox;
  manager->phoneText = FieldBox(phoneBox, "phone_icon", "phoneText", "+86", "请输入手机号", 20);
  // Shares its place and size with confirmButton; the manager shows one of the two, depending on
  // the step.
  manager->nextButton = Ui::CaptionButton(Ui::Centred("nextButton", card, {0, -60}, {640, 150}),
                                          Art("button_orange"), "获取验证码", 64, kOrangeRim);

  // Code step.
  GameObject* codeRow = Ui::Centred("vertificationCodeInputObject", card, {0, 140}, {1040, 150});
  manager->vertificationCodeInputObject = codeRow;
  // The row is 1040 wide, from -520 to 520. This box covers -520 to 70 and the waiting panel 80 to
  // 520, which leaves a gap of 10.
  GameObject* codeBox = Ui::Centred("codeBox", codeRow, {-225, 0}, {590, 150});
  manager->vertificationCodeText = FieldBox(codeBox, "code_icon", "vertificationCodeText", "", "请输入验证码", 12);
  GameObject* waitPanel = Ui::Centred("waitTimePanelObject", codeRow, {300, 0}, {440, 140});
  Ui::AddImage(waitPanel, Art("wait_pill"), true);
  Ui::AddText(Ui::Centred("waitHintText", waitPanel, {-85, 4}, {200, 80}), "重新发送", 44, Color::white(),
              TextAnchor::MiddleRight, true)
      ->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
  manager->waitTimePanelObject = waitPanel;
  // Matches the first text the countdown writes, so the label does not jump when it starts.
  manager->vertiTimeText = Ui::AddText(Ui::Centred("vertiTimeText", waitPanel, {105, 4}, {150, 80}), "(60秒)", 44,
                                       Color::white(), TextAnchor::MiddleLeft, true);
  manager->vertiTimeText->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
  // Lies exactly over the waiting panel, as InitProUI swaps one for the other.
  manager->resendButton = Ui::CaptionButton(Ui::Centred("resendButton", codeRow, {300, 0}, {440, 140}),
                                            Art("button_blue"), "重新发送", 52, kBlueRim);
  manager->confirmButton = Ui::CaptionButton(Ui::Centred("confirmButton", card, {0, -60}, {640, 150}),
                                             Art("button_green"), "登  录", 64, kGreenRim);
  // Spans -605 to -395 on the card, just left of the title's area, which begins at -380. It
  // belongs to the card and not to the code row, so the manager has to hide it by itself.
  manager->returnButton = Ui::CaptionButton(Ui::Centred("returnButton", card, {-500, 300}, {210, 110}),
                                            Art("button_blue"), "返回", 50, kBlueRim);

  // Agreement row: the box and its sentence toggle together; the two titles are links.
  constexpr float kRowY = -250;
  // Covers -475 to -55 on the card. The first link begins at 85 - 140 = -55, so the two areas meet
  // without overlapping and a tap on the link does not tick the box.
  GameObject* toggleObj = Ui::Centred("agreementToggle", card, {-265, kRowY}, {420, 100});
  toggleObj->AddComponent<engine::Image>()->SetColor(Color::clear());
  Ui::AddImage(Ui::Centred("checkBox", toggleObj, {-170, 0}, {76, 76}), Art("check_box"));
  engine::Image* mark = Ui::AddImage(Ui::Centred("checkMark", toggleObj, {-170, 0}, {76, 76}), Art("check_mark"));
  // The mark lies over the box and lets taps through to the toggle.
  mark->SetRaycastTarget(false);
  Ui::AddText(Ui::Centred("agreementText", toggleObj, {45, 0}, {330, 100}), "我已阅读并同意", 46, kInk,
              TextAnchor::MiddleLeft);
  auto* toggle = toggleObj->AddComponent<engine::Toggle>();
  // The toggle shows this image while it is on and hides it while it is off.
  toggle->graphic = mark;
  // Starts unticked, so Next and Confirm end in the manager's toast until the user agrees.
  toggle->SetIsOnWithoutNotify(false);
  manager->agreementToggle = toggle;
  GameObject* agreement = Ui::Centred("userAgreementButton", card, {85, kRowY}, {280, 100});
  LinkText(agreement, "《用户协议》");
  manager->userAgreementButton = agreement->AddComponent<engine::Button>();
  Ui::AddText(Ui::Centred("andText", card, {248, kRowY}, {46, 100}), "和", 46, kInk);
  GameObject* privacy = Ui::Centred("privacyPolicyButton", card, {410, kRowY}, {280, 100});
  LinkText(privacy, "《隐私政策》");
  manager->privacyPolicyButton = privacy->AddComponent<engine::Button>();
}

}  // namespace

void RegisterLoginScene() { ToolsProject::RegisterScene(ToolsProject::SceneName::LoginScene, BuildLoginScene); }

}  // namespace ScenesScripts::LoginScene
