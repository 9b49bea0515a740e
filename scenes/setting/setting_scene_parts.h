#pragma once
// Pieces of the settings screen's object tree, shared by the page and dialog builders.
// Sizes are canvas units of the 2532 x 1170 reference screen.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace ScenesScripts::Public {
class MyToggleController;
}
namespace ScenesScripts::SettingScene::Manager {
class SettingManager;
}

namespace ScenesScripts::SettingScene::Parts {

// A picture of Images/SettingPage.
std::string Art(const std::string& name);

// A rounded card with an orange section title at its top left.
engine::GameObject* SectionCard(const std::string& name, engine::GameObject* parent, const std::string& title,
                                engine::Vec2 position, engine::Vec2 size);

// A check box with its caption; both take the tap. The object is named `field`.
Public::MyToggleController* CheckToggle(engine::GameObject* parent, const std::string& field,
                                        const std::string& caption, engine::Vec2 position, float width);

// A pill that is orange while chosen; the object is named `field`.
Public::MyToggleController* ChoicePill(engine::GameObject* parent, const std::string& field,
                                       const std::string& caption, engine::Vec2 position, engine::Vec2 size);

// The pages inside the content panel (the basic page's entries are the manager's
// buttons), and the screen's own dialogs.
engine::GameObject* BuildBasicPage(engine::GameObject* content, Manager::SettingManager* manager);
engine::GameObject* BuildGamePage(engine::GameObject* content);
void BuildSettingDialogs();

}  // namespace ScenesScripts::SettingScene::Parts
