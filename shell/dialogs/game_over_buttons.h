#pragma once
// What the return and retry buttons of the win and fail dialogs do: click sound, hide
// the dialog, run the owner's callback if any, then go to the game menu or load the
// active scene again by its name.
#include <functional>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace ScenesScripts::Public::GameOverButtons {

void Wire(engine::Button* returnBackButton, engine::Button* retryGameButton, engine::GameObject* dialog,
          const std::function<void()>* returnBackCallback, const std::function<void()>* retryGameCallback);

}  // namespace ScenesScripts::Public::GameOverButtons
