#pragma once
// The top bar of a four-seat table: back (click sound, then the not-saved confirmation
// that leads to the game menu), pause (the engine's time scale goes to 0, which freezes
// every countdown, delay and flight; a panel over the table then takes every tap until
// play resumes), sound (the frame's own button) and the instructions. The pause state
// is not reset when the result dialog opens.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/resources/sprite.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace ScenesScripts::Public {

class TableTopPanelController : public engine::Component {
 public:
  static inline TableTopPanelController* Instance = nullptr;
  static constexpr const char* RunningCaption = "暂停";

  engine::Ref<engine::Button> backButton;
  engine::Ref<engine::Button> pauseButton;
  engine::Ref<engine::Text> pauseButtonText;
  engine::Ref<engine::Button> playSoundButton;  // wired by the frame's sound controller
  engine::Ref<engine::Button> instrumentButton;
  bool isPlaying = true;
  engine::Ref<engine::Image> pauseContinueImage;
  engine::Sprite pauseSprite;
  engine::Sprite continueSprite;
  // The game's caption of the pause button while paused ("播放", "继续").
  std::string pausedCaption = "继续";
  std::string instructionsText;
  engine::Ref<engine::GameObject> pausePanel;  // over the table while paused

  void OnPauseButton();
  void SetPlaying(bool playing);
  // True while a table's game is paused.
  static bool IsPaused() { return Instance && !Instance->isPlaying; }

  void Awake() override { Instance = this; }
  void Start() override;
  void OnDestroy() override;
};

}  // namespace ScenesScripts::Public
