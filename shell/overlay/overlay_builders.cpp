#include "shell/overlay/overlay_builders.h"

#include <string>

#include "engine/core/canvas.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/overlay/loading_manager.h"
#include "shell/overlay/toast_manager.h"

namespace ScenesScripts::Public {
namespace {

engine::GameObject* CreateOverlayCanvas(const std::string& name, int sortingOrder) {
  engine::GameObject* root = engine::GameObject::CreateUI(name);
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->sortingOrder = sortingOrder;
  auto* scaler = root->AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {2532, 1170};
  scaler->matchWidthOrHeight = 1;
  return root;
}

}  // namespace

ToastManager* CreateToastOverlay() {
  engine::BuildScope scope;
  engine::GameObject* root = CreateOverlayCanvas("ToastCanvas", kToastCanvasOrder);
  auto* manager = root->AddComponent<ToastManager>();

  // A dark translucent pill a little below the middle of the screen; it never takes taps.
  engine::GameObject* panel = engine::GameObject::CreateUI("toastPanel", root);
  engine::RectTransform* panelRect = panel->rectTransform();
  panelRect->SetAnchors({0.5f, 0.22f}, {0.5f, 0.22f});
  panelRect->SetSizeDelta({600, 140});
  auto* pill = panel->AddComponent<engine::Image>();  // its picture follows the text's size
  pill->SetColor(engine::Color::FromBytes(24, 28, 40, 200));
  pill->SetRaycastTarget(false);
  auto* group = panel->AddComponent<engine::CanvasGroup>();
  group->SetBlocksRaycasts(false);
  group->SetInteractable(false);

  engine::GameObject* label = engine::GameObject::CreateUI("toastText", panel);
  auto* text = label->AddComponent<engine::Text>();
  text->SetFontSize(60);
  text->SetColor(engine::Color::white());
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  text->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
  text->SetSupportRichText(false);  // service error texts are shown as they came
  text->SetRaycastTarget(false);

  manager->toastPanel = panel;
  manager->toastText = text;
  manager->canvasGroup = group;
  return manager;
}

LoadingManager* CreateLoadingOverlay() {
  engine::BuildScope scope;
  engine::GameObject* root = CreateOverlayCanvas("LoadingCanvas", kLoadingCanvasOrder);
  auto* manager = root->AddComponent<LoadingManager>();

  // Full screen: dims the scene and, as a raycast target on top, swallows every tap.
  engine::GameObject* panel = engine::GameObject::CreateUI("loadingPanel", root);
  panel->rectTransform()->Stretch();
  auto* dim = panel->AddComponent<engine::Image>();
  dim->SetColor(engine::Color::FromBytes(10, 14, 30, 130));
  dim->SetRaycastTarget(true);

  engine::GameObject* card = engine::GameObject::CreateUI("loadingCard", panel);
  card->rectTransform()->SetSizeDelta({340, 340});
  auto* cardImage = card->AddComponent<engine::Image>();
  cardImage->SetSprite(engine::Resources::LoadSprite("Images/Overlay/loading_card"));
  cardImage->SetColor(engine::Color::FromBytes(255, 255, 255, 235));
  cardImage->SetRaycastTarget(false);

  engine::GameObject* spinner = engine::GameObject::CreateUI("loadingImage", card);
  spinner->rectTransform()->SetSizeDelta({250, 250});
  auto* spinnerImage = spinner->AddComponent<engine::Image>();
  spinnerImage->SetSprite(engine::Resources::LoadSprite("Images/Overlay/loading_spinner"));
  spinnerImage->SetRaycastTarget(false);

  manager->loadingPanel = panel;
  manager->loadingImage = spinner;
  return manager;
}

}  // namespace ScenesScripts::Public
