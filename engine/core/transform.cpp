/*
 * Stores position, rotation and scale relative to the parent and derives world values by walking
 * up the parent chain. The world matrix is cached: a changed local value goes through Invalidate,
 * which drops the cache here and below, and localToWorldMatrix rebuilds it on demand. World
 * setters convert into the parent's space and then use the local setters.
 */
#include "engine/core/transform.h"

#include "engine/core/dirty.h"
#include "engine/core/game_object.h"

namespace engine {

void Transform::SetLocalPosition(Vec3 p) {
  // An equal value leaves the caches valid and the frame clean.
  if (localPosition_ == p) return;
  localPosition_ = p;
  Invalidate();
}

void Transform::SetLocalRotation(const Quaternion& q) {
  if (localRotation_ == q) return;
  localRotation_ = q;
  Invalidate();
}

void Transform::SetLocalScale(Vec3 s) {
  if (localScale_ == s) return;
  localScale_ = s;
  Invalidate();
}

void Transform::SetPosition(Vec3 worldPosition) {
  Transform* p = parent();
  // With an unrotated, unscaled parent at (10, 0, 0), world (12, 0, 0) is stored as local (2, 0,
  // 0).
  SetLocalPosition(p ? p->worldToLocalMatrix().MultiplyPoint(worldPosition) : worldPosition);
}

Quaternion Transform::rotation() const {
  Transform* p = parent();
  return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& worldRotation) {
  Transform* p = parent();
  // Solves world = parent * local for local; normalizing keeps rounding errors from building up.
  SetLocalRotation(p ? (p->rotation().Inverse() * worldRotation).Normalized() : worldRotation);
}

Vec3 Transform::lossyScale() const {
  Transform* p = parent();
  // Multiplies per axis and ignores rotation, so it is only approximate when a rotated child sits
  // under a non-uniform scale.
  return p ? Vec3::Scale(p->lossyScale(), localScale_) : localScale_;
}

Mat4 Transform::LocalMatrix() const { return Mat4::TRS(localPosition_, localRotation_, localScale_); }

const Mat4& Transform::localToWorldMatrix() const {
  if (!worldValid_) {
    Transform* p = parent();
    // The recursive call validates the ancestors first, which keeps the rule that InvalidateTree
    // relies on.
    world_ = p ? p->localToWorldMatrix() * LocalMatrix() : LocalMatrix();
    worldValid_ = true;
  }
  return world_;
}

void Transform::Invalidate() {
  MarkDirty();
  InvalidateTree();
}

void Transform::InvalidateTree() {
  // A valid cache implies valid caches above it, so an already invalid node has an
  // invalid subtree and the walk can stop there.
  bool wasValid = worldValid_;
  worldValid_ = false;
  // OnInvalidate stands first because || would otherwise skip it when wasValid is true, leaving
  // subclass caches stale.
  wasValid = OnInvalidate() || wasValid;
  if (!wasValid) return;
  for (GameObject* child : gameObject()->children()) child->transform()->InvalidateTree();
}

Transform* Transform::parent() const {
  GameObject* p = gameObject()->parent();
  return p ? p->transform() : nullptr;
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
  gameObject()->SetParent(p ? p->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return gameObject()->childCount(); }

Transform* Transform::GetChild(int index) const {
  GameObject* c = gameObject()->GetChild(index);
  return c ? c->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
  GameObject* c = gameObject()->Find(path);
  return c ? c->transform() : nullptr;
}

int Transform::GetSiblingIndex() const { return gameObject()->GetSiblingIndex(); }
void Transform::SetSiblingIndex(int index) { gameObject()->SetSiblingIndex(index); }
void Transform::SetAsFirstSibling() { gameObject()->SetAsFirstSibling(); }
void Transform::SetAsLastSibling() { gameObject()->SetAsLastSibling(); }
bool Transform::IsChildOf(const Transform* ancestor) const {
  return ancestor && gameObject()->IsChildOf(ancestor->gameObject());
}

}  // namespace engine
