#pragma once
// Transform: position, rotation and scale of a GameObject relative to its parent.
// Every object has exactly one (its first component). World values are derived from
// the parent chain and cached until something on the chain changes. Changing a
// transform marks the frame dirty.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Transform : public Component {
 public:
  virtual Vec3 localPosition() const { return localPosition_; }
  virtual void SetLocalPosition(Vec3 p);
  const Quaternion& localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q);
  Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vec3 deg) { SetLocalRotation(Quaternion::Euler(deg.x, deg.y, deg.z)); }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);

  // World space.
  Vec3 position() const { return localToWorldMatrix().translation(); }
  void SetPosition(Vec3 worldPosition);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& worldRotation);
  Vec3 lossyScale() const;
  Vec3 eulerAngles() const { return rotation().eulerAngles(); }

  const Mat4& localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const { return localToWorldMatrix().InverseAffine(); }
  Vec3 TransformPoint(Vec3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
  Vec3 InverseTransformPoint(Vec3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
  Vec3 TransformVector(Vec3 v) const { return localToWorldMatrix().MultiplyVector(v); }
  void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }
  void Rotate(Vec3 eulerDeg) {
    SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDeg.x, eulerDeg.y, eulerDeg.z));
  }

  // Hierarchy, mirroring GameObject's.
  Transform* parent() const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling();
  void SetAsLastSibling();
  bool IsChildOf(const Transform* ancestor) const;

 protected:
  // The local matrix as the parent sees it (a RectTransform adds its anchoring).
  virtual Mat4 LocalMatrix() const;
  // Drops cached world data of this transform and its descendants.
  void Invalidate();
  // Drops subclass caches; returns true if any was valid.
  virtual bool OnInvalidate() { return false; }
  Vec3 localPosition_;  // for a RectTransform only z is read from here

 private:
  friend class GameObject;
  void InvalidateTree();
  Quaternion localRotation_;
  Vec3 localScale_ = Vec3::one();
  mutable Mat4 world_;
  mutable bool worldValid_ = false;
};

}  // namespace engine
