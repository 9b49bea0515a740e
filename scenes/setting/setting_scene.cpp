/*
 * Builds the settings screen's object tree in code, from the canvas and background down to the
 * dialogs. One SettingManager on the canvas goes first to the header and then to the basic page,
 * which fill in its button fields. The left column carries an AllLeftButtonController that
 * receives two tabs and the two pages built inside the content panel. Registration ties the
 * builder to the scene's name.
 */
#include "scenes/setting/setting_scene.h"

#include <string>

#include "engine/core/scene_manager.h"
#include "engine/platform/platform.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "scenes/setting/all_left_button_controller.h"
#include "scenes/setting/left_button_script.h"
#include "scenes/setting/setting_canvas_fit.h"
#include "scenes/setting/setting_color_utils.h"
#include "scenes/setting/setting_manager.h"
#include "scenes/setting/setting_scene_parts.h"
#include "shell/dialogs/dialog_builders.h"
#include "shell/ui/ui_parts.h"
#include "shell/startup/persistent_objects.h"
#include "shell/scene/scene_loading.h"

namespace ScenesScripts::SettingScene {
namespace {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;
using ItemScripts::Setting::LeftButtonScript;
using Parts::Art;
using Utils::SettingColorUtils;
namespace Ui = Public::UiParts;
using Ui::Pinned;

// The column of tabs and the content panel share the space below the title.
constexpr float kTopBand = 210;
constexpr float kMargin = 48;
// With the margin, this fixes the split of the screen: the column spans 48 to 478 from the left,
// and the content panel starts at 48 * 2 + 430 = 526, which leaves one margin between them.
constexpr float kColumnWidth = 430;

// Both tabs are named after the controller's list: "leftButtons" #1 and #2.
LeftButtonScript* BuildTab(GameObject* column, const std::string& name, const std::string& caption, int type,
                           float y) {
  // The caller gives both tabs the same object name, so a search by name can't tell them apart;
  // settingType and the place in the controller's list do.
  GameObject* tab = Pinned(name, column, {0.5f, 1}, {0, y}, {360, 150});
  // The tab starts with the unselected picture and text colour, the same picture the script gets
  // as its unselectedSprite, so a change to that look has to be made in both places.
  engine::Image* face = Ui::AddImage(tab, Art("tab_unselected"), true);
  GameObject* textArea = Ui::Anchored("labelText", tab, {0, 0}, {1, 1}, {0, 10});
  engine::Text* label = Ui::AddText(textArea, caption, 60, SettingColorUtils::LeftButtonUnSelectedTextColor,
                                    TextAnchor::MiddleCenter, true);
  auto* toggle = tab->AddComponent<engine::Toggle>();
  toggle->targetGraphic = face;
  auto* script = tab->AddComponent<LeftButtonScript>();
  script->settingType = type;
  script->toggle = toggle;
  script->backgroundImage = face;
  script->labelText = label;
  script->selectedSprite = engine::Resources::LoadSprite(Art("tab_selected"));
  script->unselectedSprite = engine::Resources::LoadSprite(Art("tab_unselected"));
  return script;
}

void BuildHeader(GameObject* canvas, Manager::SettingManager* manager) {
  GameObject* back = Pinned("quitButton", canvas, {0, 1}, {kMargin, -34}, {150, 150});
  Ui::AddImage(back, Art("back_button"));
  manager->quitButton = back->AddComponent<engine::Button>();

  GameObject* ribbon = Pinned("titleRibbon", canvas, {0.5f, 1}, {0, -36}, {560, 140});
  Ui::AddImage(ribbon, Art("title_ribbon"), true)->SetRaycastTarget(false);
  // The lower edge is raised by 14, so the text centres 7 units above the middle of the 140-high
  // ribbon: 14 + 126 / 2 = 77 instead of 70.
  GameObject* titleArea = Ui::Anchored("titleText", ribbon, {0, 0}, {1, 1}, {0, 14});
  engine::Text* title = Ui::AddText(titleArea, "设  置", 76, engine::Color::white(), TextAnchor::MiddleCenter, true);
  title->SetOutlineColor(SettingColorUtils::TitleOutlineColor);
  title->SetOutlineWidth(4);
}

}  // namespace

void BuildSettingScene() {
  Public::EnsurePersistentObjects();
  GameObject* canvas = Ui::ScreenCanvas();
  canvas->AddComponent<Controllers::SettingCanvasFit>();
  Ui::AddImage(Ui::FillingScreen("background", canvas), Art("background"));

  // The manager has to exist before the header and the basic page are built, because they are
  // handed this pointer to attach their buttons.
  auto* manager = canvas->AddComponent<Manager::SettingManager>();
  BuildHeader(canvas, manager);

  GameObject* column = Ui::Anchored("leftButtonColumn", canvas, {0, 0}, {0, 1}, {kMargin, kMargin},
                                    {kMargin + kColumnWidth, -kTopBand});
  Ui::AddImage(column, Art("tab_column"), true)->SetRaycastTarget(false);
  Ui::AddImage(Pinned("mascotImage", column, {0.5f, 0}, {0, 120}, {300, 300}), Art("mascot"))->SetRaycastTarget(false);
  Ui::AddText(Pinned("versionText", column, {0.5f, 0}, {0, 36}, {400, 70}), "当前版本 v" + engine::Platform::AppVersion(),
              40, SettingColorUtils::OptionOffColor, TextAnchor::MiddleCenter, true);

  GameObject* content = Ui::Anchored("contentPanel", canvas, {0, 0}, {1, 1}, {kMargin * 2 + kColumnWidth, kMargin},
                                     {-kMargin, -kTopBand});
  Ui::AddImage(content, Art("panel"), true);

  auto* tabs = column->AddComponent<Controllers::AllLeftButtonController>();
  // The tabs are 150 high and 180 apart (-50 and -230), which leaves a gap of 30. A further tab
  // would follow at -410.
  tabs->leftButtons.push_back(BuildTab(column, "leftButtons", "基础设置", LeftButtonScript::BasicSetting, -50));
  tabs->leftButtons.push_back(BuildTab(column, "leftButtons", "游戏设置", LeftButtonScript::GameSetting, -230));
  tabs->mainBasicSettingPage = Parts::BuildBasicPage(content, manager);
  tabs->mainGameSettingPage = Parts::BuildGamePage(content);

  Parts::BuildSettingDialogs();
  Public::CreateShowDialog();
}

void RegisterSettingScene() { ToolsProject::RegisterScene(ToolsProject::SceneName::SettingScene, BuildSettingScene); }

}  // namespace ScenesScripts::SettingScene
