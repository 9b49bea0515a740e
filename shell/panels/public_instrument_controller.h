#pragma once
// A game's instructions panel: shown on the game's first entry (and from its help
// button), closed by its start button or a tap on the pages. ShowDialog always opens
// on the first page; HideDialog hides the panel and then runs the stored callback (the
// first entry stores the game's instructions key and starts the game there). One per
// game scene: it registers as Instance when its scene starts, and starts hidden.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ScenesScripts::Public {

class PublicInstrumentController : public engine::Component {
 public:
  static inline PublicInstrumentController* Instance = nullptr;

  engine::Ref<engine::GameObject> dialog;
  engine::Ref<engine::Button> startGameButton;  // may be absent
  std::function<void()> hideDialogCallback;
  engine::Ref<engine::Text> instrumentText;  // may be absent

  // A blank text keeps the pages drawn in the scene.
  void ShowDialog(std::function<void()> hideDialogCallback, const std::string& myShowText);
  void HideDialog();
  bool IsShowing() const;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace ScenesScripts::Public
