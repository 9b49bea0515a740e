/*
 * Gives the win and fail dialogs their shared way out of a finished game. Wire adds one listener
 * to each button, and both listeners end in Leave, with different callbacks and target scenes. The
 * callbacks are passed as pointers to the owner's fields, so one assigned after wiring still runs;
 * those fields must live as long as the buttons can be pressed.
 */
#include "shell/dialogs/game_over_buttons.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "shell/audio/audio_manager.h"
#include "shell/scene/scene_name.h"

namespace ScenesScripts::Public::GameOverButtons {
namespace {

void Leave(const engine::Ref<engine::GameObject>& dialog, const std::function<void()>* callback,
           const std::string& sceneName) {
  AudioManager::PlayButtonClickSound();
  if (dialog) dialog->SetActive(false);
  // Both a null pointer and an empty function mean that there is nothing to run.
  if (callback && *callback) {
    // Runs a copy, so the callback may replace or clear the owner's field while it is running.
    std::function<void()> run = *callback;
    run();
  }
  engine::SceneManager::LoadScene(sceneName);
}

}  // namespace

void Wire(engine::Button* returnBackButton, engine::Button* retryGameButton, engine::GameObject* dialog,
          const std::function<void()>* returnBackCallback, const std::function<void()>* retryGameCallback) {
  engine::Ref<engine::GameObject> dialogRef(dialog);
  if (returnBackButton)
    returnBackButton->onClick.AddListener([dialogRef, returnBackCallback] {
      Leave(dialogRef, returnBackCallback, std::string(ToolsProject::ToString(ToolsProject::SceneName::SelectGameScene)));
    });
  if (retryGameButton)
    retryGameButton->onClick.AddListener([dialogRef, retryGameCallback] {
      // The scene name is read at the press, not when the button is wired.
      Leave(dialogRef, retryGameCallback, engine::SceneManager::GetActiveSceneName());
    });
}

}  // namespace ScenesScripts::Public::GameOverButtons
