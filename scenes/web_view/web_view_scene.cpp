#include "scenes/web_view/web_view_scene.h"

#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/web_view/web_view_manager.h"
#include "shell/scene/scene_data.h"
#include "shell/ui/ui_parts.h"
#include "shell/startup/persistent_objects.h"
#include "shell/scene/scene_loading.h"

namespace ScenesScripts::WebViewScene {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
namespace Ui = Public::UiParts;

// The web view's insets (80 and 114 pixels of its 1624 x 750 layout) in canvas units
// of the 2532 x 1170 reference; both scale by height, so they line up on any screen.
constexpr float kSideInset = 80.f * 1170 / 750;
constexpr float kTopInset = 114.f * 1170 / 750;

void BuildWebViewScene() {
  Public::EnsurePersistentObjects();
  GameObject* canvas = Ui::ScreenCanvas();
  Ui::AddImage(Ui::FillingScreen("background", canvas), "Images/WebView/background");

  // Where the page shows; the platform's view covers it once the page is up.
  GameObject* page = Ui::Anchored("pageArea", canvas, {0, 0}, {1, 1}, {kSideInset, 0}, {-kSideInset, -kTopInset});
  Ui::AddImage(page, "Images/WebView/page", true);
  // Without a platform view (desktop builds) this is what stays visible: say which page.
  GameObject* hint = Ui::Anchored("pageHint", page, {0, 0.5f}, {1, 0.5f}, {60, -120}, {-60, 120});
  Ui::Label(hint, "pageHintText", "网页加载中…", 56, Color::FromBytes(150, 156, 184));
  GameObject* address = Ui::Anchored("pageAddress", page, {0, 0.5f}, {1, 0.5f}, {60, -220}, {-60, -120});
  Ui::Label(address, "pageUrlText", ToolsProject::SceneData::JumpUrl, 40, Color::FromBytes(120, 150, 200));

  GameObject* bar = Ui::Anchored("titleBar", canvas, {0, 1}, {1, 1}, {0, -kTopInset}, {0, 0});
  Ui::AddImage(bar, "Images/WebView/title_bar", true);
  engine::Text* title = Ui::Label(bar, "titleText", "", 68, Color::white(), TextAnchor::MiddleCenter, true);
  title->SetOutlineColor(Color::FromBytes(0, 121, 107));
  title->SetOutlineWidth(4);

  auto* manager = GameObject::Create("WebViewManager")->AddComponent<Manager::WebViewManager>();
  manager->titleText = title;
  GameObject* quit = Ui::Anchored("quitButton", bar, {0, 0.5f}, {0, 0.5f}, {40, -65}, {170, 65});
  Ui::AddImage(quit, "Images/WebView/close_button");
  manager->quitButton = quit->AddComponent<engine::Button>();
}

}  // namespace

void RegisterWebViewScene() { ToolsProject::RegisterScene(ToolsProject::SceneName::WebViewScene, BuildWebViewScene); }

}  // namespace ScenesScripts::WebViewScene
