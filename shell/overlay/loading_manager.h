#pragma once
// The loading overlay: a full-screen dimming panel that blocks touches while a service
// call runs, with a spinner turning clockwise. One per process; it survives scene
// loads. Show/Hide are not counted: one Hide ends any number of Shows.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ScenesScripts::Public {

class LoadingManager : public engine::Component {
 public:
  static inline LoadingManager* Instance = nullptr;

  engine::Ref<engine::GameObject> loadingImage;  // the spinner
  engine::Ref<engine::GameObject> loadingPanel;  // full-screen, blocks touches
  bool isRotating = false;
  float rotationSpeed = 100;  // degrees per second

  void Show();
  void Hide();

  // Through Instance; nothing happens when there is no overlay (yet).
  static void ShowLoading();
  static void HideLoading();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace ScenesScripts::Public
