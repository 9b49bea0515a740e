#pragma once
// One tile of a spelling game: an on/off toggle showing a piece of the word. The
// player's tap plays the click sound, swaps the background (selected / unselected
// picture) and reports (tile, on, text) through seletedCallback; SetToggle changes the
// state silently. A tile that is off can be disabled while every blank is filled, so
// only picked tiles can still be taken back.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/resources/sprite.h"

namespace engine {
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace ScenesScripts::Public {

class SpellingTileScript : public engine::Component {
 public:
  using SelectedCallback = std::function<void(SpellingTileScript* tile, bool isOn, const std::string& text)>;

  engine::Ref<engine::Text> letterText;
  engine::Ref<engine::Toggle> selectToggle;
  engine::Ref<engine::Image> selectImage;
  engine::Sprite selectedSprite;
  engine::Sprite unselectedSprite;
  int tileIndex = -1;  // the tile's index in its SpellingRow
  SelectedCallback seletedCallback;

  // Off (silently) with its background refreshed.
  void InitView();
  void SetText(const std::string& text);
  const std::string& text() const;
  void SetToggle(bool on);
  bool isOn() const;
  // Disables the toggle only while it is off.
  void SetNotOnDisabled();
  void SetEnable();
  bool interactable() const;
  void UpdateBackgroundColor();

  void Awake() override;

 private:
  void OnToggleChanged(bool on);
};

}  // namespace ScenesScripts::Public
