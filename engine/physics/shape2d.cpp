/*
 * Turns a collider's local shape into a placed one with centre, angle and scaled size, and answers
 * geometric questions about the result. PlaceInWorld and PlaceScaled both go through Scaled, which
 * replaces non-finite centres and unusable extents; ToFrame re-expresses a world shape relative to
 * another frame. The functions keep no state and take angles in degrees.
 */
#include "engine/physics/shape2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"

namespace engine::physics_detail {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.f;

// Drops the sign, so a mirrored (negative) scale still gives a positive size; NaN and infinity
// become the minimum extent.
float Sane(float v) { return std::isfinite(v) ? std::max(std::fabs(v), kMinShapeExtent) : kMinShapeExtent; }

PlacedShape Scaled(const ShapeSpec& spec, Vec2 center, Vec2 scale) {
  PlacedShape s;
  s.kind = spec.kind;
  s.center = {std::isfinite(center.x) ? center.x : 0, std::isfinite(center.y) ? center.y : 0};
  s.halfSize = {Sane(spec.halfSize.x * scale.x), Sane(spec.halfSize.y * scale.y)};
  // A circle stays a circle under uneven scale by taking the larger axis: radius 0.5 with scale
  // (2, -3) gives 1.5.
  s.radius = Sane(spec.radius * std::max(std::fabs(scale.x), std::fabs(scale.y)));
  return s;
}

}  // namespace

Vec2 Rotate(Vec2 v, float degrees) {
  float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float DeltaAngle(float fromDeg, float toDeg) {
  // From 170 to -170 the raw difference is -340, which the second correction turns into 20, the
  // short way round.
  float d = std::fmod(toDeg - fromDeg, 360.f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

PlacedShape PlaceInWorld(const ShapeSpec& spec, Vec2 offset, const Transform& transform) {
  Vec3 scale = transform.lossyScale();
  PlacedShape s = Scaled(spec, transform.TransformPoint(Vec3(offset + spec.center)).xy(),
                         {scale.x, scale.y});
  float angle = transform.rotation().eulerZ();
  s.angle = std::isfinite(angle) ? angle : 0;
  return s;
}

PlacedShape PlaceScaled(const ShapeSpec& spec, Vec2 offset, const Transform& transform) {
  Vec3 scale = transform.lossyScale();
  return Scaled(spec, Vec2::Scale(offset + spec.center, {scale.x, scale.y}), {scale.x, scale.y});
}

PlacedShape ToFrame(const PlacedShape& world, Vec2 origin, float angleDeg) {
  PlacedShape s = world;
  s.center = Rotate(world.center - origin, -angleDeg);
  s.angle = world.angle - angleDeg;
  return s;
}

Rect Bounds(const PlacedShape& s) {
  if (s.kind == ShapeKind::Circle)
    return Rect::MinMax(s.center.x - s.radius, s.center.y - s.radius, s.center.x + s.radius,
                        s.center.y + s.radius);
  // Sums the rotated half axes' absolute parts: half size (2, 1) at 90 degrees gives extents of
  // about (1, 2).
  Vec2 ax = Rotate({s.halfSize.x, 0}, s.angle), ay = Rotate({0, s.halfSize.y}, s.angle);
  float ex = std::fabs(ax.x) + std::fabs(ay.x), ey = std::fabs(ax.y) + std::fabs(ay.y);
  return Rect::MinMax(s.center.x - ex, s.center.y - ey, s.center.x + ex, s.center.y + ey);
}

bool Contains(const PlacedShape& s, Vec2 p) {
  // Undoing the shape's rotation reduces the box test to two comparisons; points on the edge count
  // as inside.
  Vec2 local = Rotate(p - s.center, -s.angle);
  if (s.kind == ShapeKind::Circle) return local.x * local.x + local.y * local.y <= s.radius * s.radius;
  return std::fabs(local.x) <= s.halfSize.x && std::fabs(local.y) <= s.halfSize.y;
}

bool NearlyEqual(const PlacedShape& a, const PlacedShape& b) {
  constexpr float kEps = 1e-4f;
  auto near = [](float x, float y) { return std::fabs(x - y) <= kEps; };
  // Angles go through DeltaAngle so that 180 and -180 compare equal, and only the size fields used
  // by the kind are compared.
  return a.kind == b.kind && near(a.center.x, b.center.x) && near(a.center.y, b.center.y) &&
         std::fabs(DeltaAngle(a.angle, b.angle)) <= 1e-3f &&
         (a.kind == ShapeKind::Circle ? near(a.radius, b.radius)
                                      : near(a.halfSize.x, b.halfSize.x) && near(a.halfSize.y, b.halfSize.y));
}

}  // namespace engine::physics_detail
