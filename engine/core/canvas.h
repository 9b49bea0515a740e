#pragma once
// Screen items: Canvas (a root of drawable UI), CanvasScaler (screen-size scaling of a
// root canvas), CanvasGroup (alpha and interaction of a subtree) and the one traversal
// that both drawing and ray-casting use, so what is drawn on top is what gets the tap.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  bool overrideSorting = false;  // nested canvases: sort on their own

  // A canvas with no canvas above it.
  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // Screen pixels per canvas unit: the root canvas's scale (1 for world space).
  float scaleFactor() const;

  Canvas();
  ~Canvas() override;
  void Awake() override;
  // Sizes a root overlay canvas to the screen's safe area (sizeDelta = safe size / scale,
  // centred on it, scaled by its CanvasScaler). Builders may call it to read final sizes early.
  void FitToScreen();
  // Fits every root overlay canvas to the screen and applies its scaler. The main loop
  // calls this each frame; it changes nothing when the screen size is unchanged.
  static void UpdateRootCanvases();

 private:
  float scaleFactor_ = 1;
};

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  // Expand (the default): the whole reference rect stays on screen and the canvas grows
  // on the longer axis (a 4:3 tablet gets a taller canvas, a 2.3:1 phone a wider one), so
  // a layout made for the reference phone is never cut at the edges.
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand };
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
  Vec2 referenceResolution{2532, 1170};
  float matchWidthOrHeight = 1;  // MatchWidthOrHeight: 0 width, 1 height (logarithmic blend)
  float scaleFactor = 1;         // ConstantPixelSize only

  float ComputeScale(int screenWidth, int screenHeight) const;
};

class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v);
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool v);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

// Implemented by a component whose rect clips its descendants (a scroll view's mask).
class IClipper {
 public:
  virtual ~IClipper() = default;
  virtual bool ClipsChildren() const = 0;
};

// Implemented by components that pointers can hit (images, texts); see input/raycast.h.
class IRaycastTarget {
 public:
  virtual ~IRaycastTarget() = default;
  virtual bool raycastTarget() const = 0;
  // `worldPoint` is in the canvas's world space (screen pixels for overlay canvases).
  virtual bool HitTest(Vec2 worldPoint) const = 0;
};

// One object under a canvas, in draw order.
struct CanvasItem {
  GameObject* object = nullptr;
  Canvas* canvas = nullptr;      // nearest canvas at or above the object
  Canvas* sortCanvas = nullptr;  // root canvas or overriding nested canvas it sorts with
  float alpha = 1;               // product of the CanvasGroup alphas above
  bool interactable = true;
  bool blocksRaycasts = true;
  bool clipped = false;          // clipRect applies
  Rect clipRect;                 // world-space bounds the object is clipped to
  bool worldSpace = false;       // under a world-space canvas (drawn through the camera)
};

// Every active object under a canvas, in draw order: world-space canvases first, then
// overlay canvases, each set ordered by sortingOrder (ties by hierarchy order); inside
// a canvas parents come before children, siblings in order.
void CollectCanvasItems(std::vector<CanvasItem>& out);

}  // namespace engine
