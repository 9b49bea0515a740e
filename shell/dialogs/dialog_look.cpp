/*
 * Creates the building blocks that the scene dialogs are assembled from, on top of the UiParts
 * layout helpers. Each function makes one named object under the given parent and returns the
 * object or the component that callers go on to use. What takes taps is decided here: the backdrop
 * and the card do, pictures do not. Button colours are mapped to a picture and a matching caption
 * outline in two switches that have to be extended together.
 */
#include "shell/dialogs/dialog_look.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/ui/ui_parts.h"

namespace ScenesScripts::Public::DialogLook {
namespace {

namespace Ui = UiParts;

// A bare name is looked up in the dialog folder, so "star" becomes "Images/Dialogs/star". A name
// with a slash, such as "Images/icon_game_win", is used unchanged.
std::string PicturePath(const std::string& picture) {
  return picture.find('/') == std::string::npos ? "Images/Dialogs/" + picture : picture;
}

// There is no default case, so compilers can warn when a new colour is not handled. The return
// after the switch covers values outside the enumerators.
const char* ButtonPicture(ButtonColour colour) {
  switch (colour) {
    case ButtonColour::Orange: return "button_orange";
    case ButtonColour::Blue: return "button_blue";
    case ButtonColour::Green: return "button_green";
  }
  return "button_orange";
}

// Outlines are darker shades of the button colours, which keeps the white caption readable. A new
// colour without a case here would get a black outline.
engine::Color ButtonOutline(ButtonColour colour) {
  switch (colour) {
    case ButtonColour::Orange: return engine::Color::FromBytes(191, 74, 0);
    case ButtonColour::Blue: return engine::Color::FromBytes(18, 86, 168);
    case ButtonColour::Green: return engine::Color::FromBytes(46, 125, 50);
  }
  return engine::Color::black();
}

}  // namespace

engine::GameObject* CreateCanvas(const std::string& name, int sortingOrder) {
  return Ui::ScreenCanvas(name, sortingOrder);
}

engine::GameObject* CreateBackdrop(const std::string& name, engine::GameObject* parent) {
  engine::GameObject* backdrop = Ui::FillingScreen(name, parent);
  auto* dim = backdrop->AddComponent<engine::Image>();
  // An alpha of 150 out of 255 leaves the scene visible at about 41 percent behind the dialog.
  dim->SetColor(engine::Color::FromBytes(20, 24, 60, 150));
  dim->SetRaycastTarget(true);
  return backdrop;
}

engine::GameObject* CreateCard(const std::string& name, engine::GameObject* parent, engine::Vec2 size,
                               engine::Vec2 offset) {
  engine::GameObject* card = Ui::Centred(name, parent, offset, size);
  // Taps on the card never fall through to the backdrop's scene.
  Ui::AddImage(card, "Images/Dialogs/panel", true)->SetRaycastTarget(true);
  return card;
}

engine::GameObject* CreatePicture(const std::string& name, engine::GameObject* parent, const std::string& picture,
                                  engine::Vec2 size, engine::Vec2 offset) {
  engine::GameObject* node = Ui::Centred(name, parent, offset, size);
  engine::Image* image = Ui::AddImage(node, PicturePath(picture));
  // The picture keeps its proportions inside `size`, so a box of another shape leaves empty space
  // instead of stretching it.
  image->SetPreserveAspect(true);
  // Decoration must not catch taps, or a picture lying over a button would block it.
  image->SetRaycastTarget(false);
  return node;
}

engine::Text* CreateLabel(const std::string& name, engine::GameObject* parent, const std::string& value,
                          int fontSize, engine::Vec2 size, engine::Vec2 offset, engine::Color color, bool bold) {
  engine::Text* text = Ui::AddText(Ui::Centred(name, parent, offset, size), value, fontSize, color,
                                   engine::TextAnchor::MiddleCenter, bold);
  text->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
  // Text that is still too tall at the smallest size is drawn past the box instead of being cut
  // off.
  text->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
  text->SetLineSpacing(1.15f);
  // Markup characters in a message are shown as they are.
  text->SetSupportRichText(false);
  // The lower limit is three fifths of the nominal size in integer arithmetic: 84 gives 252 / 5 =
  // 50, and 72 gives 43. Multiplying first matters, since 3 / 5 alone would be 0.
  text->SetBestFit(true, fontSize * 3 / 5);  // long messages shrink rather than leave the card
  return text;
}

engine::Button* CreateCaptionButton(const std::string& name, engine::GameObject* parent, ButtonColour colour,
                                    const std::string& captionName, const std::string& caption, engine::Vec2 size,
                                    engine::Vec2 offset) {
  engine::GameObject* node = Ui::Centred(name, parent, offset, size);
  Ui::AddImage(node, PicturePath(ButtonPicture(colour)), true);
  auto* button = node->AddComponent<engine::Button>();

  // The face of the picture sits a little above its bottom rim.
  engine::GameObject* label = Ui::Anchored(captionName, node, {0, 0}, {1, 1}, {16, 14}, {-16, 0});
  // The caption size follows the button height: 190 gives 76 and 140 gives 56.
  engine::Text* text = Ui::AddText(label, caption, static_cast<int>(size.y * 0.4f), engine::Color::white(),
                                   engine::TextAnchor::MiddleCenter, true);
  text->SetOutlineColor(ButtonOutline(colour));
  text->SetOutlineWidth(3);
  // A caption stays on one line and is not shrunk to fit, so a long one runs past the button's
  // sides. Callers have to choose a width that suits the text.
  text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
  text->SetSupportRichText(false);
  return button;
}

}  // namespace ScenesScripts::Public::DialogLook
