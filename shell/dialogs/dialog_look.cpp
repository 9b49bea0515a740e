#include "shell/dialogs/dialog_look.h"

#include "engine/core/canvas.h"
#include "engine/core/rect_transform.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ScenesScripts::Public::DialogLook {
namespace {

std::string PicturePath(const std::string& picture) {
  return picture.find('/') == std::string::npos ? "Images/Dialogs/" + picture : picture;
}

engine::GameObject* CreateNode(const std::string& name, engine::GameObject* parent, engine::Vec2 size,
                               engine::Vec2 offset) {
  engine::GameObject* node = engine::GameObject::CreateUI(name, parent);
  node->rectTransform()->SetSizeDelta(size);
  node->rectTransform()->SetAnchoredPosition(offset);
  return node;
}

const char* ButtonPicture(ButtonColour colour) {
  switch (colour) {
    case ButtonColour::Orange: return "button_orange";
    case ButtonColour::Blue: return "button_blue";
    case ButtonColour::Green: return "button_green";
  }
  return "button_orange";
}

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
  engine::GameObject* root = engine::GameObject::CreateUI(name);
  root->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
  auto* scaler = root->AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {2532, 1170};
  scaler->matchWidthOrHeight = 1;
  return root;
}

engine::GameObject* CreateBackdrop(const std::string& name, engine::GameObject* parent) {
  engine::GameObject* backdrop = engine::GameObject::CreateUI(name, parent);
  backdrop->rectTransform()->Stretch();
  auto* dim = backdrop->AddComponent<engine::Image>();
  dim->SetColor(engine::Color::FromBytes(20, 24, 60, 150));
  dim->SetRaycastTarget(true);
  return backdrop;
}

engine::GameObject* CreateCard(const std::string& name, engine::GameObject* parent, engine::Vec2 size,
                               engine::Vec2 offset) {
  engine::GameObject* card = CreateNode(name, parent, size, offset);
  auto* image = card->AddComponent<engine::Image>();
  image->SetSprite(engine::Resources::LoadSprite("Images/Dialogs/panel"));
  image->SetType(engine::Image::Type::Sliced);
  image->SetRaycastTarget(true);  // taps on the card never fall through to the backdrop's scene
  return card;
}

engine::GameObject* CreatePicture(const std::string& name, engine::GameObject* parent, const std::string& picture,
                                  engine::Vec2 size, engine::Vec2 offset) {
  engine::GameObject* node = CreateNode(name, parent, size, offset);
  auto* image = node->AddComponent<engine::Image>();
  image->SetSprite(engine::Resources::LoadSprite(PicturePath(picture)));
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  return node;
}

engine::Text* CreateLabel(const std::string& name, engine::GameObject* parent, const std::string& value,
                          int fontSize, engine::Vec2 size, engine::Vec2 offset, engine::Color color, bool bold) {
  engine::GameObject* node = CreateNode(name, parent, size, offset);
  auto* text = node->AddComponent<engine::Text>();
  text->SetText(value);
  text->SetFontSize(fontSize);
  text->SetColor(color);
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  text->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
  text->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
  text->SetLineSpacing(1.15f);
  text->SetSupportRichText(false);
  if (bold) text->SetFontStyle(engine::FontStyle::Bold);
  text->SetRaycastTarget(false);
  return text;
}

engine::Button* CreateCaptionButton(const std::string& name, engine::GameObject* parent, ButtonColour colour,
                                    const std::string& captionName, const std::string& caption, engine::Vec2 size,
                                    engine::Vec2 offset) {
  engine::GameObject* node = CreateNode(name, parent, size, offset);
  auto* image = node->AddComponent<engine::Image>();
  image->SetSprite(engine::Resources::LoadSprite(PicturePath(ButtonPicture(colour))));
  image->SetType(engine::Image::Type::Sliced);
  auto* button = node->AddComponent<engine::Button>();

  // The face of the picture sits a little above its bottom rim.
  engine::GameObject* label = engine::GameObject::CreateUI(captionName, node);
  label->rectTransform()->Stretch();
  label->rectTransform()->SetOffsetMin({16, 14});
  label->rectTransform()->SetOffsetMax({-16, 0});
  auto* text = label->AddComponent<engine::Text>();
  text->SetText(caption);
  text->SetFontSize(static_cast<int>(size.y * 0.4f));
  text->SetColor(engine::Color::white());
  text->SetFontStyle(engine::FontStyle::Bold);
  text->SetOutlineColor(ButtonOutline(colour));
  text->SetOutlineWidth(3);
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
  text->SetSupportRichText(false);
  text->SetRaycastTarget(false);
  return button;
}

}  // namespace ScenesScripts::Public::DialogLook
