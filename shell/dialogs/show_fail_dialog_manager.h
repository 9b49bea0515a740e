#pragma once
// The dialog that ends a lost game: a return button (to the game menu) and a retry
// button (the same game again). One per game scene: it registers as Instance when its
// scene starts, and starts hidden.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
}

namespace ScenesScripts::Public {

class ShowFailDialogManager : public engine::Component {
 public:
  static inline ShowFailDialogManager* Instance = nullptr;

  engine::Ref<engine::GameObject> dialogDialog;
  engine::Ref<engine::Button> returnBackButton;
  engine::Ref<engine::Button> retryGameButton;
  // Run, when set, after the dialog is hidden and before the scene changes.
  std::function<void()> returnBackCallback;
  std::function<void()> retryGameCallback;

  void ShowDialog();
  bool IsShowing() const;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace ScenesScripts::Public
