/*
 * Supplies the building blocks of the settings pages: the picture path, the titled card and two
 * kinds of toggle. Each toggle builder creates the object, its picture and its caption, then wires
 * them with the on and off looks into a MyToggleController and returns that. Linking the result to
 * a setting is left to the caller.
 */
#include "scenes/setting/setting_scene_parts.h"

#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "scenes/setting/setting_color_utils.h"
#include "shell/panels/my_toggle_controller.h"
#include "shell/ui/ui_parts.h"

namespace ScenesScripts::SettingScene::Parts {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using Utils::SettingColorUtils;
namespace Ui = Public::UiParts;
using Ui::Pinned;

std::string Art(const std::string& name) { return "Images/SettingPage/" + name; }

GameObject* SectionCard(const std::string& name, GameObject* parent, const std::string& title, Vec2 position,
                        Vec2 size) {
  GameObject* card = Pinned(name, parent, {0, 1}, position, size);
  Ui::AddImage(card, Art("section_card"), true)->SetRaycastTarget(false);
  // The title box keeps 44 units free on either side, hence size.x - 88: a card 1000 wide gets a
  // title box of 912.
  engine::Text* heading = Ui::AddText(Pinned("sectionTitle", card, {0, 1}, {44, -22}, {size.x - 88, 86}), title, 58,
                                      SettingColorUtils::SectionTitleColor, TextAnchor::MiddleLeft, true);
  // A title wider than its box runs on in one line instead of wrapping into the card's content.
  heading->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
  return card;
}

Public::MyToggleController* CheckToggle(GameObject* parent, const std::string& field, const std::string& caption,
                                        Vec2 position, float width) {
  GameObject* root = Pinned(field, parent, {0, 1}, position, {width, 100});
  auto* hitArea = root->AddComponent<engine::Image>();
  // The image is fully transparent but still there as a raycast target, so the whole width by 100
  // area takes the tap, not just the visible box. Removing it as invisible would shrink the area
  // that responds.
  hitArea->SetColor(engine::Color::clear());
  engine::Image* box = Ui::AddImage(Pinned("toggleImage", root, {0, 0.5f}, {0, 0}, {92, 92}), Art("check_off"));
  box->SetRaycastTarget(false);
  // The caption starts at 116, which is the 92-wide box plus a gap of 24, and gets what is left of
  // the width: 384 for a toggle 500 wide. The width passed in must therefore be well above 116.
  engine::Text* label = Ui::AddText(Pinned("toggleText", root, {0, 0.5f}, {116, 0}, {width - 116, 100}), caption, 52,
                                    SettingColorUtils::OptionOnColor, TextAnchor::MiddleLeft, true);
  // Best fit shrinks a long caption to stay inside that remaining width.
  label->SetBestFit(true, 36);

  auto* toggle = root->AddComponent<engine::Toggle>();
  toggle->targetGraphic = hitArea;
  auto* controller = root->AddComponent<Public::MyToggleController>();
  controller->toggle = toggle;
  controller->toggleImage = box;
  controller->selectedSprite = engine::Resources::LoadSprite(Art("check_on"));
  controller->unSelectedSprite = engine::Resources::LoadSprite(Art("check_off"));
  controller->toggleText = label;
  controller->selectedColor = SettingColorUtils::OptionOnColor;
  controller->unSelectedColor = SettingColorUtils::OptionOffColor;
  return controller;
}

Public::MyToggleController* ChoicePill(GameObject* parent, const std::string& field, const std::string& caption,
                                       Vec2 position, Vec2 size) {
  GameObject* root = Pinned(field, parent, {0, 1}, position, size);
  // Here the visible face is also the toggle's target graphic and the picture the controller
  // swaps, so no separate hit area is needed as in CheckToggle.
  engine::Image* face = Ui::AddImage(root, Art("speed_off"), true);
  engine::GameObject* textArea = Ui::Anchored("toggleText", root, {0, 0}, {1, 1}, {0, 8});
  engine::Text* label = Ui::AddText(textArea, caption, 52, SettingColorUtils::SpeedUnSelectedTextColor,
                                    TextAnchor::MiddleCenter, true);

  // Nothing here groups the pills: each gets its own toggle, and keeping just one chosen is up to
  // the code that holds the controllers.
  auto* toggle = root->AddComponent<engine::Toggle>();
  toggle->targetGraphic = face;
  auto* controller = root->AddComponent<Public::MyToggleController>();
  controller->toggle = toggle;
  controller->toggleImage = face;
  controller->selectedSprite = engine::Resources::LoadSprite(Art("speed_on"));
  controller->unSelectedSprite = engine::Resources::LoadSprite(Art("speed_off"));
  controller->toggleText = label;
  controller->selectedColor = SettingColorUtils::SpeedSelectedTextColor;
  controller->unSelectedColor = SettingColorUtils::SpeedUnSelectedTextColor;
  return controller;
}

}  // namespace ScenesScripts::SettingScene::Parts
