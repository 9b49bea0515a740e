/*
 * Builds the instructions panel from the outside in: canvas, backdrop, card and ribbon, then a
 * clipped scroll view whose content strip holds the pages, a transparent button over them, a row
 * of dots and, if asked for, the start button. The controller on the view receives the scroll
 * view, strip, dots, page count and tap button; the one on the root receives the first page's
 * text, the start button and the dialog, and is returned.
 */
#include "shell/panels/instrument_panel_builder.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "shell/dialogs/dialog_look.h"
#include "shell/panels/public_instrument_controller.h"
#include "shell/panels/public_instrument_scroll_rect_controller.h"
#include "shell/ui/ui_parts.h"

namespace ScenesScripts::Public {
namespace {

namespace Ui = UiParts;

constexpr engine::Vec2 kCardSize{1960, 1000};
constexpr engine::Vec2 kViewSize{1760, 560};
constexpr float kViewY = 60;

// Builds one page and hands its label back through text. With a picture, the picture spans x from
// -820 to -340 and the label from -230 to 830, both inside the view's half width of 880; changing
// one size or offset means checking the other. Without a picture the label is wider and centred.
engine::GameObject* CreatePage(engine::GameObject* content, const InstrumentPage& page, bool first,
                               engine::Text** text) {
  engine::GameObject* node = Ui::Centred("instrumentPage", content, {0, 0}, kViewSize);
  const bool withPicture = !page.picture.empty();
  if (withPicture) DialogLook::CreatePicture("pageImage", node, page.picture, {480, 480}, {-580, 0});
  const engine::Vec2 textSize = withPicture ? engine::Vec2{1060, 520} : engine::Vec2{1600, 520};
  const engine::Vec2 textOffset = withPicture ? engine::Vec2{300, 0} : engine::Vec2{0, 0};
  *text = DialogLook::CreateLabel(first ? "instrumentText" : "pageText", node, page.text, 66, textSize, textOffset);
  (*text)->SetAlignment(withPicture ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleCenter);
  // Runs last, so what it adds to the page comes after the picture and the label.
  if (page.draw) page.draw(node);
  return node;
}

}  // namespace

PublicInstrumentController* CreateInstrumentPanel(InstrumentPanelOptions options) {
  // Without a page the strip would have no width and instrumentText would stay unset.
  if (options.pages.empty()) options.pages.emplace_back();
  engine::BuildScope scope;
  engine::GameObject* root = DialogLook::CreateCanvas("InstrumentCanvas", DialogLook::kInstrumentCanvasOrder);
  auto* controller = root->AddComponent<PublicInstrumentController>();

  engine::GameObject* dialog = DialogLook::CreateBackdrop("dialog", root);
  engine::GameObject* card = DialogLook::CreateCard("instrumentPanel", dialog, kCardSize, {0, -60});
  // The ribbon's centre is at 1000 / 2 - 10 = 490, so 110 of its 240 units stand above the card's
  // top edge.
  engine::GameObject* ribbon =
      DialogLook::CreatePicture("titleRibbon", card, "ribbon_win", {860, 240}, {0, kCardSize.y / 2 - 10});
  DialogLook::CreateLabel("titleText", ribbon, options.title, 84, {620, 140}, {0, 8}, DialogLook::kTitleColor,
                          true);

  // The scroll view clips its pages; a transparent button on top takes taps, while
  // swipes that start on it still reach the scroll view above it.
  engine::GameObject* view = Ui::Centred("scrollRect", card, {0, kViewY}, kViewSize);
  view->AddComponent<engine::RectMask2D>();
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->horizontal = true;
  scroll->vertical = false;
  scroll->inertia = false;
  scroll->movementType = engine::ScrollRect::MovementType::Clamped;
  auto* pager = view->AddComponent<PublicInstrumentScrollRectController>();

  // As tall as the view, one view width per page, growing rightwards from the left edge.
  engine::GameObject* content = Ui::Anchored("content", view, {0, 0}, {0, 1});
  content->rectTransform()->SetPivot({0, 0.5f});
  // The width is absolute, so three pages give 3 × 1760 = 5280; the height is relative to the
  // stretched anchors, where 0 means exactly the view's height.
  content->rectTransform()->SetSizeDelta({kViewSize.x * static_cast<float>(options.pages.size()), 0});
  scroll->content = content->rectTransform();
  for (size_t i = 0; i < options.pages.size(); ++i) {
    engine::Text* text = nullptr;
    CreatePage(content, options.pages[i], i == 0, &text);
    if (i == 0) controller->instrumentText = text;
  }

  engine::GameObject* click = Ui::Filling("clickButton", view);
  auto* clickImage = click->AddComponent<engine::Image>();
  // Alpha 0 keeps the image unseen, while it still gives the button a surface that taps can hit.
  clickImage->SetColor(engine::Color::FromBytes(255, 255, 255, 0));
  auto* clickButton = click->AddComponent<engine::Button>();
  clickButton->transition = engine::Selectable::Transition::None;

  // The centre is at 60 - 280 - 30 = -250, which puts the top of the row on the view's lower edge
  // at -220.
  engine::GameObject* dotRow = Ui::Centred("dots", card, {0, kViewY - kViewSize.y / 2 - 30}, {600, 60});
  auto* row = dotRow->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 30;
  row->childAlignment = engine::TextAnchor::MiddleCenter;
  // The group only places the dots, which keep their own 50 by 50 size and sit together in the
  // middle. Seven dots take 530 of the row's 600 units; an eighth would need 610.
  row->childControlWidth = row->childControlHeight = false;
  row->childForceExpandWidth = row->childForceExpandHeight = false;
  // Loaded before the loop, which takes each dot's first sprite from the pager.
  pager->dotActiveSprite = engine::Resources::LoadSprite("Images/Dialogs/dot_active");
  pager->dotInactiveSprite = engine::Resources::LoadSprite("Images/Dialogs/dot_inactive");
  for (size_t i = 0; i < options.pages.size(); ++i) {
    engine::GameObject* dot = Ui::Centred("dot", dotRow, {0, 0}, {50, 50});
    auto* image = dot->AddComponent<engine::Image>();
    image->SetSprite(i == 0 ? pager->dotActiveSprite : pager->dotInactiveSprite);
    image->SetRaycastTarget(false);
    // Pushed in page order, so a dot's index is that of its page.
    pager->dots.push_back(image);
  }
  pager->scrollRect = scroll;
  pager->content = content->rectTransform();
  pager->totalPages = static_cast<int>(options.pages.size());
  pager->clickButton = clickButton;

  // The button's centre is at -500 + 130 = -370 and its top at -285, just under the dot row, which
  // ends at -280. Without the option, startGameButton is not set here.
  if (options.withStartGameButton)
    controller->startGameButton = DialogLook::CreateCaptionButton(
        "startGameButton", card, DialogLook::ButtonColour::Green, "startGameText", "开始游戏", {560, 170},
        {0, -kCardSize.y / 2 + 130});
  controller->dialog = dialog;
  return controller;
}

}  // namespace ScenesScripts::Public
