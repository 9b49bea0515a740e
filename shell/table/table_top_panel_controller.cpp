/*
 * Wires the top bar's buttons and holds the pause state. The pause button goes through SetPlaying,
 * which changes the flag, the time scale, the caption, the picture and the panel together so that
 * they cannot disagree.
 */
#include "shell/table/table_top_panel_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/audio/audio_manager.h"
#include "shell/game_frame/game_flow_utils.h"

namespace ScenesScripts::Public {

void TableTopPanelController::Start() {
  if (backButton) {
    backButton->onClick.AddListener([] {
      AudioManager::PlayButtonClickSound();
      GameFlowUtils::ConfirmReturnToGameMenu(true);
    });
  }
  if (pauseButton) pauseButton->onClick.AddListener([this] { OnPauseButton(); });
  if (instrumentButton) instrumentButton->onClick.AddListener([this] { GameFlowUtils::ShowInstructions(instructionsText); });
  // Applies the starting flag too: with the default `true`, a time scale left at 0 goes back to 1.
  SetPlaying(isPlaying);
}

void TableTopPanelController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void TableTopPanelController::OnPauseButton() {
  AudioManager::PlayButtonClickSound();
  SetPlaying(!isPlaying);
}

void TableTopPanelController::SetPlaying(bool playing) {
  isPlaying = playing;
  engine::Time::timeScale = playing ? 1.f : 0.f;
  // Caption and picture show what the next tap does, so the pause caption stands while play is
  // running.
  if (pauseButtonText) pauseButtonText->SetText(playing ? RunningCaption : pausedCaption);
  if (pauseContinueImage) pauseContinueImage->SetSprite(playing ? pauseSprite : continueSprite);
  if (pausePanel) pausePanel->SetActive(!playing);
}

}  // namespace ScenesScripts::Public
