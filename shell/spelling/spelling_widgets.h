#pragma once
// Builders of the spelling widgets every spelling game shares: a tile (pool template),
// a line of tiles and the delete button. The game picks the pictures of its tiles;
// sizes are canvas units of the reference screen.
//
//   pool->AddPoolItem({tag, [] {
//     GameObject* obj = GameObject::CreateUI(tag);
//     BuildSpellingTile(obj, obj->AddComponent<MyTileScript>(), look);
//     return obj;
//   }});
//   auto* line = lineObject->AddComponent<SpellingTileLineScript>();
//   ConfigureSpellingTileLine(lineObject, line, tag);
//   view->lines.push_back(line);
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ScenesScripts::Public {

class SpellingTileScript;
class SpellingTileLineScript;

struct SpellingTileLook {
  std::string selectedPicture;
  std::string unselectedPicture;
  int fontSize = 76;
  engine::Color textColor = engine::Color::FromBytes(92, 52, 20);
  float height = 150;
};

// Makes `obj` a tile: background picture, toggle and piece label wired into `tile`.
void BuildSpellingTile(engine::GameObject* obj, SpellingTileScript* tile, const SpellingTileLook& look);
// The width a tile needs for `piece` (wider for syllables).
float SpellingTileWidth(const std::string& piece, float height);
// Makes `obj` a line of tiles, centred in its width, whose tiles come from `poolTag`.
void ConfigureSpellingTileLine(engine::GameObject* obj, SpellingTileLineScript* line, const std::string& poolTag);
// A round delete button (a back-arrow key) of `size`.
engine::Button* CreateSpellingDeleteButton(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                                           engine::Vec2 position, float size);

}  // namespace ScenesScripts::Public
