#pragma once
// Builds a game's instructions panel on a canvas of its own above the scene: a card
// with the title ribbon, the swipeable pages with their dots, and (optionally) the
// "开始游戏" button. The first page's text is `instrumentText`, which a game may replace
// when it shows the panel.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
}

namespace ScenesScripts::Public {

class PublicInstrumentController;

struct InstrumentPage {
  std::string text;
  std::string picture = "";  // resource path; "" for a text-only page
  // Draws more on the page (the page object fills the view).
  std::function<void(engine::GameObject* page)> draw = {};
};

// A page of text only.
inline InstrumentPage TextPage(std::string text) {
  InstrumentPage page;
  page.text = std::move(text);
  return page;
}

struct InstrumentPanelOptions {
  std::string title = "游戏说明";
  std::vector<InstrumentPage> pages;  // one page at least (an empty list gets one)
  bool withStartGameButton = true;
};

PublicInstrumentController* CreateInstrumentPanel(InstrumentPanelOptions options);

}  // namespace ScenesScripts::Public
