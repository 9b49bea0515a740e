/*
 * Runs the process-wide loading overlay. Awake claims Instance, keeps the object across scene
 * loads and starts it hidden; Show and Hide switch the panel together with isRotating, which
 * Update reads to turn the spinner. The static calls go through Instance.
 */
#include "shell/overlay/loading_manager.h"

#include <exception>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "shell/log/log_manager.h"

namespace ScenesScripts::Public {

void LoadingManager::Awake() {
  if (Instance && Instance != this) {
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
  engine::DontDestroyOnLoad(gameObject());
  Hide();
}

void LoadingManager::OnDestroy() {
  // A duplicate destroyed by Awake also ends here and must not clear the first overlay's Instance.
  if (Instance == this) Instance = nullptr;
}

void LoadingManager::Show() {
  try {
    if (loadingPanel) loadingPanel->SetActive(true);
    isRotating = true;
  } catch (const std::exception& error) {
    Tools::LogManager::LogError(std::string("Error in Show: ") + error.what());
  }
}

void LoadingManager::Hide() {
  try {
    if (loadingPanel) loadingPanel->SetActive(false);
    isRotating = false;
    // Puts the spinner upright again, so the next showing does not start at a leftover angle.
    if (loadingImage) loadingImage->transform()->SetLocalRotation(engine::Quaternion());
  } catch (const std::exception& error) {
    Tools::LogManager::LogError(std::string("Error in Hide: ") + error.what());
  }
}

void LoadingManager::Update() {
  if (!isRotating || !loadingImage) return;
  // Scaled by frame time: 100 degrees per second over 0.02 s turns it by -2 degrees.
  loadingImage->transform()->Rotate(engine::Vec3{0, 0, -rotationSpeed * engine::Time::deltaTime});
}

void LoadingManager::ShowLoading() {
  if (Instance) Instance->Show();
}

void LoadingManager::HideLoading() {
  if (Instance) Instance->Hide();
}

}  // namespace ScenesScripts::Public
