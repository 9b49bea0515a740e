#pragma once
// One seat panel of a four-seat table: avatar in a frame (the current seat's frame
// glows), name, seat number, the seat's count (coins in the fishing game, cards left in
// the card game) and the places where the seat's cards start their flights and where
// coin flights end. A game derives its own panel script from it when it needs more.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/resources/sprite.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace ScenesScripts::Public {

class TableSeatPanelScript : public engine::Component {
 public:
  static constexpr const char* DefaultAvatarPath = "Images/PublicPage/default_avatar";

  engine::Ref<engine::Image> headImage;
  engine::Ref<engine::Text> playerNameText;
  engine::Ref<engine::Text> seatNumText;
  engine::Ref<engine::Text> countText;  // named after the game's count ("scoreNumText", "cardNumText")
  engine::Ref<engine::RectTransform> playerHandCardParentRectTransform;
  engine::Ref<engine::RectTransform> countImageRectTransform;  // the count's icon, target of coin flights
  engine::Ref<engine::Image> avatarBgImage;
  engine::Sprite avatarNormalSprite;
  engine::Sprite avatarCurrentSprite;

  // The default avatar at once, then the picture at `avatar` when it arrives.
  void SetHeadName(const std::string& name, const std::string& avatar);
  void SetSeatNum(int playerIndex);
  void SetCount(int count);
  void SetCurrentPlayer();
  void SetNormalPlayer();
};

}  // namespace ScenesScripts::Public
