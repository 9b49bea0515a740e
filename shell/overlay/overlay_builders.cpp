#include "shell/overlay/overlay_builders.h"

#include "engine/core/canvas.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/overlay/loading_manager.h"
#include "shell/overlay/toast_manager.h"
#include "shell/ui/ui_parts.h"

namespace ScenesScripts::Public {
namespace {
namespace Ui = UiParts;
}  // namespace

ToastManager* CreateToastOverlay() {
  engine::BuildScope scope;
  engine::GameObject* root = Ui::ScreenCanvas("ToastCanvas", kToastCanvasOrder);
  auto* manager = root->AddComponent<ToastManager>();

  // A dark translucent pill near the bottom edge, below the buttons of any dialog it may
  // report for; it never takes taps.
  engine::GameObject* panel = Ui::Sized("toastPanel", root, {0.5f, ToastManager::BottomAnchorY}, {0, 0}, {600, 140});
  panel->rectTransform()->SetPivot({0.5f, 0});  // longer messages grow upwards, never off screen
  auto* pill = panel->AddComponent<engine::Image>();  // its picture follows the text's size
  pill->SetColor(engine::Color::FromBytes(24, 28, 40, 230));  // what it lies over barely shows through
  pill->SetRaycastTarget(false);
  auto* group = panel->AddComponent<engine::CanvasGroup>();
  group->SetBlocksRaycasts(false);
  group->SetInteractable(false);

  // The manager sizes the text to each message and the pill around it.
  engine::GameObject* label = engine::GameObject::CreateUI("toastText", panel);
  engine::Text* text = Ui::AddText(label, "", 60, engine::Color::white());
  text->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
  text->SetSupportRichText(false);  // service error texts are shown as they came

  manager->toastPanel = panel;
  manager->toastText = text;
  manager->canvasGroup = group;
  return manager;
}

LoadingManager* CreateLoadingOverlay() {
  engine::BuildScope scope;
  engine::GameObject* root = Ui::ScreenCanvas("LoadingCanvas", kLoadingCanvasOrder);
  auto* manager = root->AddComponent<LoadingManager>();

  // Full screen: dims the scene and, as a raycast target on top, swallows every tap.
  engine::GameObject* panel = Ui::Filling("loadingPanel", root);
  auto* dim = panel->AddComponent<engine::Image>();
  dim->SetColor(engine::Color::FromBytes(10, 14, 30, 130));
  dim->SetRaycastTarget(true);

  engine::GameObject* card = Ui::Centred("loadingCard", panel, {0, 0}, {340, 340});
  Ui::AddImage(card, "Images/Overlay/loading_card", false, engine::Color::FromBytes(255, 255, 255, 235))
      ->SetRaycastTarget(false);

  engine::GameObject* spinner = Ui::Centred("loadingImage", card, {0, 0}, {250, 250});
  Ui::AddImage(spinner, "Images/Overlay/loading_spinner")->SetRaycastTarget(false);

  manager->loadingPanel = panel;
  manager->loadingImage = spinner;
  return manager;
}

}  // namespace ScenesScripts::Public
