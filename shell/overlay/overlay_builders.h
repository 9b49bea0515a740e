#pragma once
// The persistent overlays of the shell, each on its own canvas above every scene: the
// toast pill and the loading overlay. The first scene builds them once; a later copy
// removes itself (the managers keep the first instance).
namespace ScenesScripts::Public {

class ToastManager;
class LoadingManager;

ToastManager* CreateToastOverlay();
LoadingManager* CreateLoadingOverlay();

// Canvas orders: the loading overlay covers every scene, toasts show above it.
inline constexpr int kLoadingCanvasOrder = 900;
inline constexpr int kToastCanvasOrder = 1000;

}  // namespace ScenesScripts::Public
