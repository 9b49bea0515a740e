#pragma once
// A plain scene for the dialog and panel tests: a sky-blue backdrop with a title and a
// button that counts taps, so a test sees whether a dialog lets taps through.
#include "engine/core/canvas.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace dialog_test {

inline int sceneTaps = 0;

inline engine::GameObject* BuildBackdropScene() {
  engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::CanvasScaler>();
  engine::GameObject* button = engine::GameObject::CreateUI("sceneButton", canvas);
  button->rectTransform()->Stretch();
  button->AddComponent<engine::Image>()->SetColor(engine::Color::FromBytes(129, 212, 250));
  button->AddComponent<engine::Button>()->onClick.AddListener([] { ++sceneTaps; });
  engine::GameObject* label = engine::GameObject::CreateUI("sceneLabel", canvas);
  label->rectTransform()->SetSizeDelta({2000, 200});
  label->rectTransform()->SetAnchoredPosition({0, 420});
  auto* text = label->AddComponent<engine::Text>();
  text->SetText("单词乐园 WordTrail");
  text->SetFontSize(110);
  text->SetColor(engine::Color::FromBytes(255, 255, 255));
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  text->SetRaycastTarget(false);
  return canvas;
}

}  // namespace dialog_test
