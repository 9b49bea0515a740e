#pragma once
// One card of the word-pair board. Face down it shows only its back; face up its word
// (word side) or part of speech and meaning (meaning side). A tap flips its selection
// toggle, which it reports to its owner only while it lies face up and may be clicked.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "games/pairs/data/collision_word_data.h"

namespace engine {
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace ItemScripts::WordClision {

class WordCardScript : public engine::Component {
 public:
  using CollisionWordDataPtr = ScenesScripts::WordClisionGameScene::Data::CollisionWordDataPtr;

  engine::Ref<engine::Text> wordText;
  CollisionWordDataPtr collisionWordData;
  engine::Ref<engine::Image> bgImage;
  engine::Ref<engine::Toggle> selectToggle;
  bool isBack = true;
  std::function<void(bool isSelected, WordCardScript* script, int row, int col)> selectCallback;
  int row = 0;
  int col = 0;
  bool isCanClick = true;
  std::string normalSprite = "Images/WordClisionPage/card_normal";
  std::string selectedSprite = "Images/WordClisionPage/card_selected";
  std::string cardBackSprite = "Images/WordClisionPage/card_back";
  std::string rightSprite = "Images/WordClisionPage/card_right";

  // New content: selection off, look refreshed.
  void SetWordData(CollisionWordDataPtr data);
  // Sets the toggle without reporting it.
  void SetToggle(bool isOn);
  bool IsSelected() const;
  void SetAllUI();
  void SetFront();
  void SetBack();
  void SetRightBg();
  void SetIsCanClick(bool canClick);

  void Awake() override;
  void Update() override;

 private:
  void OnToggle(bool isOn);
  void RefreshInteractable();
  void FitText();
  engine::Vec2 fittedSize_;
  std::string fittedText_;
};

}  // namespace ItemScripts::WordClision
