#pragma once
// One card view: the face of its kind and colour (a word card shows the word, its
// meaning and its picture), the colour's shape in the corner, and its raise level in
// the user's hand. Card views come from the pool under "PlayCardPrefab".
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/resources/sprite.h"
#include "words/word_data.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace ItemScripts::WordQuimble {

enum class PopUpType { None = 0, PopUp = 1, DoublePopUp = 2 };

class PlayCardItemScript : public engine::Component {
 public:
  static constexpr engine::Vec2 CardSize{200, 290};

  // Face panels, one shown at a time.
  engine::Ref<engine::GameObject> cardBackRectTransform;
  engine::Ref<engine::GameObject> wordPanelRectTransform;
  engine::Ref<engine::GameObject> functionPanelRectTransform;  // skip, reverse, draw two, question
  engine::Ref<engine::GameObject> changeColorPanelRectTransform;
  ScenesScripts::Public::WordDataPtr wordData;
  engine::Ref<engine::Image> bgPanelImage;
  engine::Ref<engine::Image> lineImage;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> translateText;
  engine::Ref<engine::Image> cardImage;
  engine::Ref<engine::Button> cardButton;
  engine::Ref<engine::Image> changeColorImage;  // the chosen colour's shape on a colour-change card
  engine::Ref<engine::Text> functionSymbolText;
  engine::Ref<engine::Text> functionNameText;
  // The colour's shape in two corners: on the word face (in the colour) and on the
  // special faces (white on the colour).
  std::vector<engine::Ref<engine::Image>> wordCornerMarks;
  std::vector<engine::Ref<engine::Image>> functionCornerMarks;
  PopUpType popUpType = PopUpType::None;
  float popUpDistance = 30;
  float doublePopUpDistance = 60;
  std::function<void(PopUpType)> clickCallback;
  int cardIndex = -1;

  void InitView();
  void SetData(const ScenesScripts::Public::WordDataPtr& card);
  void SetCardBgTextColor();
  void SetNonePopUp() { SetRaise(PopUpType::None); }
  void SetPopUp() { SetRaise(PopUpType::PopUp); }
  void SetDoublePopUp() { SetRaise(PopUpType::DoublePopUp); }
  void ShowChangeColorImage(ScenesScripts::Public::CardColorType cardColorType);
  // Shows the back face (a computer seat's card in flight, the deck).
  void ShowBack();
  // Where the card sits in the hand before raising.
  float baseY = 0;

  void Awake() override;
  // A picture that has arrived is shown in its own colours.
  void Update() override;

 private:
  engine::Sprite placeholderSprite_;
  bool waitingForPicture_ = false;
  void SetRaise(PopUpType type);
  void ShowCornerMarks(ScenesScripts::Public::CardColorType colour);
};

}  // namespace ItemScripts::WordQuimble
