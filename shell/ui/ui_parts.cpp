/*
 * Composes UI objects from a few engine calls. The node builders differ in which anchors and pivot
 * they set before size and position; the component builders then put a picture, text or button on
 * a node the caller supplies. CaptionButton stacks them: MakeButton puts picture and button on one
 * object, and Label adds a child that carries the text. The returned pointers let callers adjust
 * the result further.
 */
#include "shell/ui/ui_parts.h"

#include "engine/core/canvas.h"
#include "engine/core/rect_transform.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ScenesScripts::Public::UiParts {

using engine::GameObject;

GameObject* ScreenCanvas(const std::string& name, int sortingOrder) {
  GameObject* root = GameObject::CreateUI(name);
  root->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
  auto* scaler = root->AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {2532, 1170};
  scaler->matchWidthOrHeight = 1;
  return root;
}

// Sets neither anchors nor pivot, so the placement relies on CreateUI's defaults being the centre.
GameObject* Centred(const std::string& name, GameObject* parent, engine::Vec2 position, engine::Vec2 size) {
  GameObject* obj = GameObject::CreateUI(name, parent);
  obj->rectTransform()->SetSizeDelta(size);
  obj->rectTransform()->SetAnchoredPosition(position);
  return obj;
}

GameObject* Placed(const std::string& name, GameObject* parent, engine::Vec2 topLeft, engine::Vec2 size) {
  GameObject* obj = GameObject::CreateUI(name, parent);
  engine::RectTransform* rect = obj->rectTransform();
  rect->SetAnchors({0, 1}, {0, 1});
  // With the pivot on the top-left corner the position refers to that corner; with a centre pivot
  // the node would sit half its size too far left and up.
  rect->SetPivot({0, 1});
  rect->SetSizeDelta(size);
  // Callers count y downwards while the canvas counts it upwards, hence the sign change: a topLeft
  // of (100, 40) becomes the position (100, -40).
  rect->SetAnchoredPosition({topLeft.x, -topLeft.y});
  return obj;
}

GameObject* Anchored(const std::string& name, GameObject* parent, engine::Vec2 anchorMin, engine::Vec2 anchorMax,
                     engine::Vec2 offsetMin, engine::Vec2 offsetMax) {
  GameObject* obj = GameObject::CreateUI(name, parent);
  engine::RectTransform* rect = obj->rectTransform();
  rect->SetAnchors(anchorMin, anchorMax);
  rect->SetOffsetMin(offsetMin);
  rect->SetOffsetMax(offsetMax);
  return obj;
}

GameObject* Sized(const std::string& name, GameObject* parent, engine::Vec2 anchor, engine::Vec2 position,
                  engine::Vec2 size) {
  // Passing the same anchor twice shrinks the anchored area to a point, so the size delta set next
  // is the node's full size. The pivot stays as created, which is what sets this apart from
  // Pinned.
  GameObject* obj = Anchored(name, parent, anchor, anchor);
  obj->rectTransform()->SetSizeDelta(size);
  obj->rectTransform()->SetAnchoredPosition(position);
  return obj;
}

GameObject* Pinned(const std::string& name, GameObject* parent, engine::Vec2 anchor,
                   engine::Vec2 offset, engine::Vec2 size) {
  GameObject* obj = GameObject::CreateUI(name, parent);
  engine::RectTransform* rect = obj->rectTransform();
  rect->SetAnchors(anchor, anchor);
  // The anchor doubles as the pivot: {1, 1} lays the node's top-right corner on the parent's, and
  // an offset of (-20, -30) then moves it 20 left and 30 down.
  rect->SetPivot(anchor);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(offset);
  return obj;
}

GameObject* Filling(const std::string& name, GameObject* parent) {
  GameObject* obj = GameObject::CreateUI(name, parent);
  obj->rectTransform()->Stretch();
  return obj;
}

GameObject* FillingScreen(const std::string& name, GameObject* parent) {
  GameObject* obj = Filling(name, parent);
  obj->rectTransform()->SetExtendsIntoSafeArea(true);
  return obj;
}

engine::Image* AddImage(GameObject* obj, const std::string& path, bool sliced, engine::Color color) {
  auto* image = obj->AddComponent<engine::Image>();
  image->SetSprite(engine::Resources::LoadSprite(path));
  image->SetColor(color);
  if (sliced) image->SetType(engine::Image::Type::Sliced);
  return image;
}

engine::Text* AddText(GameObject* obj, const std::string& value, int size, engine::Color color,
                      engine::TextAnchor alignment, bool bold) {
  auto* text = obj->AddComponent<engine::Text>();
  text->SetText(value);
  text->SetFontSize(size);
  text->SetColor(color);
  text->SetAlignment(alignment);
  // A label can cover a whole button, as in CaptionButton; as a raycast target it would take the
  // taps meant for the button beneath.
  text->SetRaycastTarget(false);
  if (bold) text->SetFontStyle(engine::FontStyle::Bold);
  return text;
}

engine::Text* Label(GameObject* parent, const std::string& name, const std::string& value, int size,
                    engine::Color color, engine::TextAnchor alignment, bool bold) {
  return AddText(Filling(name, parent), value, size, color, alignment, bold);
}

engine::Button* MakeButton(GameObject* obj, const std::string& picture, bool sliced) {
  AddImage(obj, picture, sliced);
  auto* button = obj->AddComponent<engine::Button>();
  // Equal parts of 215 out of 255 give a neutral grey of about 84% white.
  button->colors.pressedColor = engine::Color::FromBytes(215, 215, 215);
  return button;
}

engine::Button* CaptionButton(GameObject* obj, const std::string& picture, const std::string& caption,
                              int fontSize, engine::Color outline) {
  engine::Button* button = MakeButton(obj, picture, true);
  engine::Text* text = Label(obj, "buttonText", caption, fontSize, engine::Color::white(),
                             engine::TextAnchor::MiddleCenter, true);
  text->SetOutlineColor(outline);
  text->SetOutlineWidth(3);
  return button;
}

}  // namespace ScenesScripts::Public::UiParts
