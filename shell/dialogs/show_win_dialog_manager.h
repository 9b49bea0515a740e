#pragma once
// The dialog that ends a won game: "奖励{0}个智慧宝石" with the gems earned, a return
// button (to the game menu) and a retry button (the same game again). One per game
// scene: it registers as Instance when its scene starts, and starts hidden.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ScenesScripts::Public {

class ShowWinDialogManager : public engine::Component {
 public:
  static inline ShowWinDialogManager* Instance = nullptr;

  engine::Ref<engine::GameObject> dialogDialog;
  engine::Ref<engine::Button> returnBackButton;
  engine::Ref<engine::Button> retryGameButton;
  // Run, when set, after the dialog is hidden and before the scene changes.
  std::function<void()> returnBackCallback;
  std::function<void()> retryGameCallback;
  engine::Ref<engine::Text> diamondNumText;

  void ShowDialog(int diamondNum);
  bool IsShowing() const;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace ScenesScripts::Public
