/*
 * Supplies plain value types for geometry and colour that hold no shared state. Short operations
 * are inline, while the longer rotation, matrix and rectangle routines are only declared here. A
 * typical path turns Euler degrees into a Quaternion, joins it with a position and scale in a Mat4
 * that maps points, and maps them back with InverseAffine. Vector division and rectangle
 * construction do not check their input, so a zero divisor or a negative size passes straight
 * through.
 */
#pragma once
// Small value types shared by every layer: vectors, quaternions, 4x4 affine matrices,
// rectangles and colours. Conventions follow the classic component-engine model:
// y points up, screen pixels have their origin at the bottom-left corner.
#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  // Exact float comparison; computed values that should match may differ in the last digits, which
  // Approximately allows for.
  constexpr bool operator==(const Vec2&) const = default;
  float magnitude() const { return std::sqrt(x * x + y * y); }
  static constexpr Vec2 zero() { return {0, 0}; }
  static constexpr Vec2 one() { return {1, 1}; }
  static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  // t is not clamped here, unlike in the free Lerp below: going from 0 to 10 with t = 1.5 gives
  // 15.
  static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).magnitude(); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Lets a Vec2 stand in for a Vec3 on the z = 0 plane; the way back is an explicit xy(), which
  // drops z.
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the engine model
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 xy() const { return {x, y}; }
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  static constexpr Vec3 zero() { return {0, 0, 0}; }
  static constexpr Vec3 one() { return {1, 1, 1}; }
  static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Order matters: x cross y gives +z, and swapping the operands flips the sign.
  static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).magnitude(); }
};

// The default is the identity rotation. The four-value constructor stores its input as given,
// while rotating, inverting and reading angles are right only for unit length.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  // Compares components, so q and -q differ here although they rotate alike.
  constexpr bool operator==(const Quaternion&) const = default;
  static constexpr Quaternion identity() { return {}; }
  // Rotation in degrees about z, then x, then y (the usual Euler order).
  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  // Positive angles turn counter-clockwise with y up: 90 takes +x to +y.
  static Quaternion EulerZ(float zDeg) { return Euler(0, 0, zDeg); }
  static Quaternion AngleAxis(float deg, Vec3 axis);
  Vec3 eulerAngles() const;  // degrees, each in [0, 360)
  float eulerZ() const { return eulerAngles().z; }
  // The right operand acts first: (a * b) * v equals a * (b * v).
  Quaternion operator*(const Quaternion& o) const;
  Vec3 operator*(Vec3 v) const;  // rotates v
  Quaternion Inverse() const { return {-x, -y, -z, w}; }  // unit quaternions
  Quaternion Normalized() const;
  static float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // Component-wise blend along the shorter arc, renormalised; t clamped to 0..1.
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  // Turns at constant angular speed, unlike Lerp, to which it falls back for nearly equal
  // rotations; t is clamped to 0..1.
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
};

// Column-major affine matrix: m[col][row].
struct Mat4 {
  // Starts as the identity. m[3] holds the translation, and the bottom row is taken to be 0, 0, 0,
  // 1: MultiplyPoint does not read it or divide by w.
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  static Mat4 TRS(Vec3 t, const Quaternion& r, Vec3 s);
  // Applies o first, then this matrix.
  Mat4 operator*(const Mat4& o) const;
  Vec3 MultiplyPoint(Vec3 p) const;
  // Leaves out the translation, as directions and offsets need.
  Vec3 MultiplyVector(Vec3 v) const;
  Mat4 InverseAffine() const;
  Vec3 translation() const { return {m[3][0], m[3][1], m[3][2]}; }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
  constexpr bool operator==(const Rect&) const = default;
  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  // All four edges count as inside, so a point on a shared border is in both rectangles; a
  // negative width or height contains nothing.
  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  // Corners are not reordered: x0 = 5 with x1 = 2 gives a width of -3.
  static constexpr Rect MinMax(float x0, float y0, float x1, float y1) {
    return {x0, y0, x1 - x0, y1 - y0};
  }
  // Overlap of two rectangles; zero-sized when they do not meet.
  static Rect Intersect(const Rect& a, const Rect& b);
};

// RGBA with components 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  // Values outside 0..255 are not clamped; 128 gives about 0.502.
  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
};

// NaN fails both tests and comes back as NaN.
inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// The tolerance is absolute: from 1024 up, neighbouring floats lie further apart than 1e-4, so the
// default accepts only equal values there.
inline bool Approximately(float a, float b, float eps = 1e-4f) { return std::fabs(a - b) <= eps; }

}  // namespace engine
