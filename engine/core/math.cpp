/*
 * Implements the longer rotation, matrix and rectangle maths. Euler builds a quaternion from three
 * axis rotations and eulerAngles undoes exactly that order, so the two must change together.
 * Angles come in and go out in degrees and are radians only inside. Both quaternion blends end in
 * Normalized, because rotating a vector and reading angles assume unit length.
 */
#include "engine/core/math.h"

#include <algorithm>

namespace engine {
namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.f;
constexpr float kRadToDeg = 180.f / 3.14159265358979323846f;

// The last check catches a tiny negative angle that rounds to 360 when shifted, keeping the result
// below 360: -90 gives 270, -0.00001 gives 0.
float WrapDegrees(float d) {
  d = std::fmod(d, 360.f);
  if (d < 0) d += 360.f;
  if (d >= 360.f - 1e-4f) d = 0;
  return d;
}
}  // namespace

Quaternion Quaternion::AngleAxis(float deg, Vec3 axis) {
  float len = axis.magnitude();
  if (len <= 0) return identity();
  axis = axis / len;
  float half = deg * kDegToRad * 0.5f;
  float s = std::sin(half);
  return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  // z first, then x, then y: q = qy * qx * qz
  return AngleAxis(yDeg, {0, 1, 0}) * AngleAxis(xDeg, {1, 0, 0}) * AngleAxis(zDeg, {0, 0, 1});
}

Vec3 Quaternion::eulerAngles() const {
  // Inverse of Euler() above (rotation matrix R = Ry * Rx * Rz).
  float sinX = 2 * (w * x - y * z);
  // Rounding can push the value just past 1, where asin returns NaN.
  sinX = std::clamp(sinX, -1.f, 1.f);
  float ex, ey, ez;
  // Within about 0.8 degrees of x = 90 or -90, y and z turn about the same axis, so z is set to 0
  // and y carries both: Euler(90, 30, 10) reads back as about (90, 20, 0).
  if (std::fabs(sinX) > 0.9999f) {
    ex = std::asin(sinX);
    ey = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z));
    ez = 0;
  } else {
    ex = std::asin(sinX);
    ey = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y));
    ez = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z));
  }
  // asin limits x to -90..90 before wrapping, so other angles come back in an equivalent form:
  // Euler(120, 0, 0) reads as about (60, 180, 180).
  return {WrapDegrees(ex * kRadToDeg), WrapDegrees(ey * kRadToDeg), WrapDegrees(ez * kRadToDeg)};
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// A quarter turn about z takes (1, 0, 0) to (0, 1, 0): t is about (0, 1.414, 0), t * w adds (0, 1,
// 0) and the last cross product adds (-1, 0, 0).
Vec3 Quaternion::operator*(Vec3 v) const {
  Vec3 u{x, y, z};
  Vec3 t = Vec3::Cross(u, v) * 2.f;
  return v + t * w + Vec3::Cross(u, t);
}

Quaternion Quaternion::Normalized() const {
  float len = std::sqrt(x * x + y * y + z * z + w * w);
  if (len <= 1e-12f) return identity();
  return {x / len, y / len, z / len, w / len};
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Clamp01(t);
  // q and -q are the same rotation; flipping b when the dot product is negative blends along the
  // shorter arc.
  float sign = Dot(a, b) < 0 ? -1.f : 1.f;
  Quaternion q{a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t,
               a.z + (b.z * sign - a.z) * t, a.w + (b.w * sign - a.w) * t};
  return q.Normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& bIn, float t) {
  t = Clamp01(t);
  Quaternion b = bIn;
  float d = Dot(a, b);
  if (d < 0) {
    d = -d;
    b = {-b.x, -b.y, -b.z, -b.w};
  }
  // Close rotations make sin(theta) nearly zero, and the divisions below would lose precision; at
  // such small angles the straight blend is practically the same.
  if (d > 0.9995f) return Lerp(a, b, t);
  float theta = std::acos(d);
  float s = std::sin(theta);
  float wa = std::sin((1 - t) * theta) / s;
  float wb = std::sin(t * theta) / s;
  return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb,
                    a.w * wa + b.w * wb}
      .Normalized();
}

// Each of the first three columns is a rotated axis times its scale, so a point is scaled first,
// then rotated, then moved.
Mat4 Mat4::TRS(Vec3 t, const Quaternion& r, Vec3 s) {
  Mat4 out;
  Vec3 cx = r * Vec3{1, 0, 0} * s.x;
  Vec3 cy = r * Vec3{0, 1, 0} * s.y;
  Vec3 cz = r * Vec3{0, 0, 1} * s.z;
  out.m[0][0] = cx.x; out.m[0][1] = cx.y; out.m[0][2] = cx.z; out.m[0][3] = 0;
  out.m[1][0] = cy.x; out.m[1][1] = cy.y; out.m[1][2] = cy.z; out.m[1][3] = 0;
  out.m[2][0] = cz.x; out.m[2][1] = cz.y; out.m[2][2] = cz.z; out.m[2][3] = 0;
  out.m[3][0] = t.x;  out.m[3][1] = t.y;  out.m[3][2] = t.z;  out.m[3][3] = 1;
  return out;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 out;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) {
      float v = 0;
      for (int k = 0; k < 4; ++k) v += m[k][r] * o.m[c][k];
      out.m[c][r] = v;
    }
  return out;
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
  return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
          m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
          m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

Vec3 Mat4::MultiplyVector(Vec3 v) const {
  return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
          m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Mat4 Mat4::InverseAffine() const {
  // Inverse of the upper 3x3 by cofactors, then the translation.
  float a = m[0][0], b = m[1][0], c = m[2][0];
  float d = m[0][1], e = m[1][1], f = m[2][1];
  float g = m[0][2], h = m[1][2], i = m[2][2];
  float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
  float det = a * A + b * B + c * C;
  Mat4 out;
  // The determinant falls with the cube of a uniform scale: 1e-6 (determinant 1e-18) still
  // inverts, 1e-7 (1e-21) counts as degenerate.
  if (std::fabs(det) < 1e-20f) {
    // Degenerate (a zero scale): nothing maps back; keep translation only.
    out.m[3][0] = -m[3][0];
    out.m[3][1] = -m[3][1];
    out.m[3][2] = -m[3][2];
    return out;
  }
  float inv = 1.f / det;
  float r00 = A * inv, r01 = -(b * i - c * h) * inv, r02 = (b * f - c * e) * inv;
  float r10 = B * inv, r11 = (a * i - c * g) * inv, r12 = -(a * f - c * d) * inv;
  float r20 = C * inv, r21 = -(a * h - b * g) * inv, r22 = (a * e - b * d) * inv;
  // out row/col: out[row r][col c] stored as m[c][r]
  out.m[0][0] = r00; out.m[1][0] = r01; out.m[2][0] = r02;
  out.m[0][1] = r10; out.m[1][1] = r11; out.m[2][1] = r12;
  out.m[0][2] = r20; out.m[1][2] = r21; out.m[2][2] = r22;
  float tx = m[3][0], ty = m[3][1], tz = m[3][2];
  // The old translation goes through the inverted 3x3 and is negated: scale 2 with x offset 10
  // gives -5, so 10 maps to 0.5 * 10 - 5 = 0.
  out.m[3][0] = -(r00 * tx + r01 * ty + r02 * tz);
  out.m[3][1] = -(r10 * tx + r11 * ty + r12 * tz);
  out.m[3][2] = -(r20 * tx + r21 * ty + r22 * tz);
  return out;
}

Rect Rect::Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // A gap collapses to zero size at the larger minimum: spans 0..2 and 5..8 give x 5, width 0.
  if (x1 < x0) x1 = x0;
  if (y1 < y0) y1 = y0;
  return MinMax(x0, y0, x1, y1);
}

}  // namespace engine
