/*
 * Builds the start-up screen: persistent objects first, then the canvas with its pictures and
 * texts, then the manager, the bar and the dialogs. The code here only creates widgets and wires
 * them up; SplashManager receives references to the slider, the percent text and the two marks and
 * drives them from there. RegisterSplashScene has to run before the scene can be loaded by its
 * name.
 */
#include "shell/startup/splash_scene.h"

#include "engine/core/rect_transform.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "shell/dialogs/dialog_builders.h"
#include "shell/ui/ui_parts.h"
#include "shell/startup/persistent_objects.h"
#include "shell/startup/show_read_private_authority_dialog_controller.h"
#include "shell/startup/splash_manager.h"
#include "shell/scene/scene_loading.h"

namespace ScenesScripts::SplashScene {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
namespace Ui = Public::UiParts;

// Turns a bare picture name into its resource path: "logo" becomes "Images/Splash/logo".
std::string Art(const char* name) { return std::string("Images/Splash/") + name; }

// The bar: a rounded track, a fill that grows from the left and, riding on the fill's
// head, the two marks that appear as the bar gets going.
engine::Slider* BuildBar(GameObject* parent, Manager::SplashManager* manager) {
  GameObject* bar = Ui::Centred("progressSlider", parent, {0, -330}, {1560, 110});
  Ui::AddImage(Ui::Filling("Background", bar), Art("bar_track"), true);
  // Inset by 14 units on each side, so the track stays visible as a rim around the fill.
  GameObject* fillArea = Ui::Anchored("Fill Area", bar, {0, 0}, {1, 1}, {14, 14}, {-14, -14});
  Ui::AddImage(Ui::Filling("Fill", fillArea), Art("bar_fill"), true);
  GameObject* handleArea = Ui::Anchored("Handle Slide Area", bar, {0, 0}, {1, 1}, {30, 0}, {-30, 0});
  // The handle has no size and no picture of its own; it is the moving point the marks hang from.
  // The sparkle sits 70 units behind it and the star 8 above it, so both travel with the bar's
  // value.
  GameObject* handle = Ui::Sized("Handle", handleArea, {0, 0.5f}, {0, 0}, {0, 0});
  GameObject* sparkle = Ui::Centred("handle2Image", handle, {-70, 0}, {110, 110});
  Ui::AddImage(sparkle, Art("mark_sparkle"));
  GameObject* star = Ui::Centred("handle3Image", handle, {0, 8}, {150, 150});
  Ui::AddImage(star, Art("mark_star"));

  auto* slider = bar->AddComponent<engine::Slider>();
  // Child 0 is the Fill object created above, the only child of the fill area; anything added
  // before it would be taken for the fill.
  slider->fillRect = fillArea->GetChild(0)->rectTransform();
  slider->handleRect = handle->rectTransform();
  // With no transition the slider keeps its normal look although interaction is switched off next.
  slider->transition = engine::Selectable::Transition::None;
  slider->SetInteractable(false);  // it shows progress; nobody drags it

  manager->handle2Image = sparkle;
  manager->handle3Image = star;
  engine::Text* percent = Ui::AddText(Ui::Centred("loadingResourceText", parent, {0, -445}, {600, 100}), "0%", 60,
                                      Color::FromBytes(48, 56, 120), TextAnchor::MiddleCenter, true);
  manager->loadingResourceText = percent;
  return slider;
}

void BuildSplashScene() {
  // Creates only what does not exist yet, so coming back to this scene reuses the objects already
  // alive.
  Public::EnsurePersistentObjects();
  GameObject* canvas = Ui::ScreenCanvas();
  Ui::AddImage(Ui::FillingScreen("background", canvas), Art("background"));
  Ui::AddImage(Ui::Centred("logoImage", canvas, {0, 300}, {330, 330}), Art("logo"));
  engine::Text* title = Ui::AddText(Ui::Centred("titleText", canvas, {0, 50}, {1600, 180}), "单词乐园", 140,
                                    Color::white(), TextAnchor::MiddleCenter, true);
  title->SetOutlineColor(Color::FromBytes(239, 108, 0));
  title->SetOutlineWidth(7);
  Ui::AddText(Ui::Centred("sloganText", canvas, {0, -110}, {1600, 100}), "跟着课本，快乐学单词", 64,
              Color::FromBytes(48, 56, 120), TextAnchor::MiddleCenter, true);

  // Made before the bar, because BuildBar writes the marks and the percent text into the manager;
  // the slider itself comes back as the return value.
  auto* manager = GameObject::Create("SplashManager")->AddComponent<Manager::SplashManager>();
  manager->progressSlider = BuildBar(canvas, manager);

  Controllers::ShowReadPrivateAuthorityDialogController::Create();
  Public::CreateShowDialog();
}

}  // namespace

void RegisterSplashScene() { ToolsProject::RegisterScene(ToolsProject::SceneName::SplashScene, BuildSplashScene); }

}  // namespace ScenesScripts::SplashScene
