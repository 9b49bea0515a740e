#pragma once
// One tile of the game menu: the game's icon and name and, from the level's game list,
// how often it was played and won and the gems it earned. A game the list lacks is
// not shown.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/resources/sprite.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace ItemScripts::SelectGame {

class GameItemScript : public engine::Component {
 public:
  engine::Ref<engine::Image> gameIconImage;
  engine::Ref<engine::Text> allNumText;
  engine::Ref<engine::Text> winNumText;
  engine::Ref<engine::Text> diamondText;
  engine::Ref<engine::Text> gameNameText;
  engine::Ref<engine::Button> gameItemButton;
  engine::Sprite gameIconSprite;
  std::string gameName;
  std::string gameCode;
  std::function<void(const std::string&)> clickCallback;
  std::string gameId;

  void Awake() override;

 private:
  void OnClick();
};

}  // namespace ItemScripts::SelectGame
