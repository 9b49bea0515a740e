#pragma once
// Short messages in a rounded pill near the bottom of the screen (or over the middle of
// a game's top bar, for boards that reach down to the bottom edge): shown for
// displayDuration seconds of game time, then faded out over fadeDuration. A new toast
// replaces the one on screen at once. One per process; it survives scene loads.
#include <string>

#include "engine/core/component.h"
#include "engine/core/coroutine.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace ScenesScripts::Public {

class ToastManager : public engine::Component {
 public:
  static inline ToastManager* Instance = nullptr;

  engine::Ref<engine::GameObject> toastPanel;
  engine::Ref<engine::Text> toastText;
  float displayDuration = 2;
  float fadeDuration = 0.5f;
  engine::Ref<engine::CanvasGroup> canvasGroup;  // the panel's opacity
  engine::Coroutine currentToastRoutine;

  enum class Place { Bottom, TopBar };
  static constexpr float BottomAnchorY = 0.06f;  // of the screen's height, the pill's lower edge

  void ShowToast(const std::string& message, Place place = Place::Bottom);

  // Through Instance; only logged when there is no toast overlay (yet).
  static void Toast(const std::string& message, Place place = Place::Bottom);

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine ShowToastRoutine();
  void FitPanelToText();
  void PlacePanel(Place place);
  engine::Vec2 pillSize_;  // size of the pill picture last made
};

}  // namespace ScenesScripts::Public
