#pragma once
// Orthographic camera for world-space items: it sees orthographicSize world units above
// and below its position, and can follow a target with optional damping inside bounds.
// Screen points are pixels with the origin at the bottom-left.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Camera : public Component {
 public:
  // The first enabled camera (null when the scene has none).
  static Camera* main();

  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size);
  Color backgroundColor = Color::FromBytes(49, 77, 121);

  // Follow: the camera's x/y track the target each LateUpdate. Damping is the time in
  // seconds to close most of the gap (0 snaps). With bounds set, the view stays inside.
  Ref<Transform> followTarget;
  // Where the camera sits relative to the target, in world units: a screen whose top is
  // covered by a bar frames the target in the free part below it.
  Vec2 followOffset;
  float followDamping = 0;
  bool useBounds = false;
  Rect bounds;

  float pixelsPerUnit() const;
  Vec2 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec2 screen) const;
  // Snaps to the follow target now (after a scene is built, to skip the glide in).
  void SnapToTarget();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  Vec2 Clamped(Vec2 centre) const;
  float orthographicSize_ = 5;
};

}  // namespace engine
