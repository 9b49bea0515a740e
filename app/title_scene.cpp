/*
 * Builds the title screen from UI objects under one canvas and registers the builder under the
 * scene's name.
 */
#include "app/title_scene.h"

#include "engine/core/canvas.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace wordtrail {
namespace {

using namespace engine;

// The meadow and ink colours equal those TitleCard::Draw uses, so a change belongs in both places;
// its sky is a gradient instead.
constexpr Color kSky = Color::FromBytes(135, 206, 250);
constexpr Color kMeadow = Color::FromBytes(126, 211, 88);
constexpr Color kInk = Color::FromBytes(40, 60, 120);

void BuildTitleScene() {
  GameObject* canvas = GameObject::CreateUI("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasScaler>();

  GameObject* sky = GameObject::CreateUI("background", canvas);
  sky->rectTransform()->Stretch();
  sky->AddComponent<Image>()->SetColor(kSky);

  GameObject* meadow = GameObject::CreateUI("meadow", canvas);
  RectTransform* m = meadow->rectTransform();
  // Anchors are fractions of the canvas and the offsets are zero, so the meadow fills the lowest
  // fifth and the title area below takes the rest.
  m->SetAnchors({0, 0}, {1, 0.2f});
  m->SetOffsetMin({0, 0});
  m->SetOffsetMax({0, 0});
  meadow->AddComponent<Image>()->SetColor(kMeadow);

  GameObject* title = GameObject::CreateUI("titleText", canvas);
  RectTransform* t = title->rectTransform();
  t->SetAnchors({0, 0.2f}, {1, 1});
  t->SetOffsetMin({0, 0});
  t->SetOffsetMax({0, 0});
  Text* text = title->AddComponent<Text>();
  text->SetText("单词乐园 WordTrail /həˈloʊ/");
  text->SetFontSize(140);
  text->SetColor(kInk);
  text->SetAlignment(TextAnchor::MiddleCenter);
  text->SetFontStyle(FontStyle::Bold);
  text->SetRaycastTarget(false);
}

}  // namespace

// Hands over the function without calling it, since registration happens before MainLoop::Init.
void RegisterTitleScene() { SceneRegistry::Register(kTitleSceneName, BuildTitleScene); }

}  // namespace wordtrail
