#pragma once
// A card view of the fishing table: back, or front with the English word and its
// phonetic transcription, or front with the picture and the meaning; five coin marks
// for its value; the unselected look, and the selected look of a fished card. Cards in
// the user's hand can be raised (their body moves up by popUpDistance).
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/resources/sprite.h"
#include "games/fishing/word_fishing_data.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace ItemScripts::WordFishing {

class WordFishingPlayCardItemScript;
using WordFishingCardClick = std::function<void(bool isPopUp, int cardIndex,
                                                const ScenesScripts::WordFishingScene::Data::WordFishingData&,
                                                WordFishingPlayCardItemScript*)>;

class WordFishingPlayCardItemScript : public engine::Component {
 public:
  static constexpr int ScoreMarkCount = 5;

  engine::Ref<engine::GameObject> cardBackTransform;
  engine::Ref<engine::GameObject> frontTransform;
  engine::Ref<engine::GameObject> englishWordTransform;
  engine::Ref<engine::GameObject> meaningWordTransform;
  engine::Ref<engine::Button> cardButton;
  engine::Ref<engine::Text> wordText;
  engine::Ref<engine::Text> pronounciationText;
  engine::Ref<engine::Text> translateText;
  engine::Ref<engine::Image> cardImage;
  ScenesScripts::WordFishingScene::Data::WordFishingData wordFishingData;
  float popUpDistance = 30;
  engine::Ref<engine::GameObject> scorePanel1, scorePanel2, scorePanel3, scorePanel4, scorePanel5;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::RectTransform> scoreGroupPanelRectTransform;
  WordFishingCardClick clickCallback;
  int cardIndex = -1;
  bool isPopUp = false;
  engine::Ref<engine::Image> frontImage;
  engine::Ref<engine::Image> bottomImage;
  engine::Sprite cardUnselectedSprite;
  engine::Sprite cardUnselectedBottomSprite;
  engine::Color cardUnselectedTextColor;
  engine::Sprite cardSelectedSprite;
  engine::Sprite cardSelectedBottomSprite;
  engine::Color cardSelectedTextColor;
  engine::Sprite defaultBlueSprite;
  engine::Sprite defaultGreenSprite;
  // What moves when the card is raised: everything but the tap area.
  engine::Ref<engine::RectTransform> cardBody;

  void InitView();
  void SetData(const ScenesScripts::WordFishingScene::Data::WordFishingData& data);
  void ShowScorePanel(int score);
  void SetFrontUnselected();
  void SetFrontSelected();
  // Only inside the hand (a horizontal layout).
  void SetPopUp();
  void SetNonePopUp();
  std::vector<engine::GameObject*> GetCardScoreImageList() const;
  // Drawn above (order) the cards drawn with a lower order.
  void SetCanvasOrder(int order);
  // Kept out of (or back in) its parent's layout, for a flight that starts in the hand.
  void SetIgnoreLayout(bool ignore);
  // Back to a free-standing card of its own size (a pooled view may come from a slot).
  void ResetLayout();

  void Awake() override;

 private:
  bool InHand() const;
  void SetBodyY(float y);
  engine::Vec2 cardSize_;
};

}  // namespace ItemScripts::WordFishing
