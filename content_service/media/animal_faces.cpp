/*
 * Paints a cartoon animal head on an SDL surface from filled ellipses and triangles, guided by a
 * table that gives each emoji code its colours, ear shape and feature flags. The look-up picks a
 * record, or a plain round face for other codes, and the parts are then laid down from back to
 * front. Each shape overwrites the pixels under it, so the order of the calls is part of the
 * picture. Sizes are fractions of the head radius, which lets the face scale with the canvas
 * width.
 */
#include "content_service/media/animal_faces.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace content {
namespace {

struct Rgb {
  Uint8 r, g, b;
};

// The shape also decides when the ears are painted: Floppy ones go on after the head, the others
// before it.
enum class Ears { Round, Pointed, Floppy, Long, None };

// The table fills this by position, so a new field belongs at the end. One put in the middle would
// shift the flags of the existing rows.
struct Animal {
  Rgb face;
  Rgb ears;
  Ears earShape;
  Rgb muzzle;       // the lighter patch around nose and mouth
  Rgb nose;
  bool eyePatches = false;  // panda
  bool stripes = false;     // tiger
  bool mane = false;        // lion
  bool snout = false;       // pig
  bool beak = false;        // penguin
  bool topEyes = false;     // frog
};

// Built on the first call and kept for the life of the program, so references into it stay valid.
// Keys must match exactly, as lower-case hex text.
const std::map<std::string, Animal>& Animals() {
  static const std::map<std::string, Animal> animals = {
      {"1f431", {{246, 178, 107}, {246, 178, 107}, Ears::Pointed, {255, 236, 214}, {240, 120, 140}}},           // cat
      {"1f436", {{222, 172, 120}, {140, 90, 60}, Ears::Floppy, {250, 232, 210}, {50, 40, 40}}},                 // dog
      {"1f43c", {{250, 250, 250}, {40, 40, 45}, Ears::Round, {250, 250, 250}, {40, 40, 45}, true}},             // panda
      {"1f430", {{248, 244, 244}, {248, 244, 244}, Ears::Long, {255, 255, 255}, {240, 130, 160}}},              // rabbit
      {"1f42f", {{250, 160, 50}, {250, 160, 50}, Ears::Round, {255, 245, 230}, {60, 40, 40}, false, true}},     // tiger
      {"1f98a", {{240, 120, 40}, {240, 120, 40}, Ears::Pointed, {255, 248, 240}, {50, 40, 40}}},                // fox
      {"1f428", {{160, 165, 175}, {160, 165, 175}, Ears::Round, {215, 218, 225}, {60, 60, 70}}},                // koala
      {"1f437", {{250, 180, 195}, {245, 150, 170}, Ears::Pointed, {250, 180, 195}, {230, 120, 145}, false, false, false, true}},  // pig
      {"1f438", {{120, 200, 90}, {120, 200, 90}, Ears::None, {170, 225, 140}, {70, 130, 60}, false, false, false, false, false, true}},  // frog
      {"1f981", {{250, 200, 90}, {250, 200, 90}, Ears::Round, {255, 236, 190}, {120, 70, 50}, false, false, true}},  // lion
      {"1f435", {{150, 100, 70}, {150, 100, 70}, Ears::Round, {240, 205, 170}, {90, 60, 45}}},                  // monkey
      {"1f427", {{45, 50, 60}, {45, 50, 60}, Ears::None, {250, 250, 250}, {250, 160, 40}, false, false, false, false, true}},  // penguin
  };
  return animals;
}

Uint32 Map(SDL_Surface* s, Rgb c) { return SDL_MapRGBA(s->format, c.r, c.g, c.b, 255); }

// Filled ellipse, one row at a time.
void Ellipse(SDL_Surface* s, double cx, double cy, double rx, double ry, Rgb c) {
  const Uint32 colour = Map(s, c);
  for (int y = static_cast<int>(cy - ry); y <= static_cast<int>(cy + ry); ++y) {
    // Rows are sampled at the pixel centre. With cy 104 and ry 10, row 94 gives -0.95 and a
    // half-width of 0.31 rx, while row 114 gives 1.05 and is skipped, which keeps the square root
    // below from going negative.
    const double dy = (y + 0.5 - cy) / ry;
    if (dy * dy > 1) continue;
    const double half = rx * std::sqrt(1 - dy * dy);
    SDL_Rect row{static_cast<int>(std::lround(cx - half)), y, static_cast<int>(std::lround(2 * half)), 1};
    SDL_FillRect(s, &row, colour);
  }
}

// Filled triangle, one row at a time.
void Triangle(SDL_Surface* s, SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, Rgb colour) {
  const Uint32 mapped = Map(s, colour);
  const float top = std::min({a.y, b.y, c.y}), bottom = std::max({a.y, b.y, c.y});
  const SDL_FPoint edges[3][2] = {{a, b}, {b, c}, {c, a}};
  for (int y = static_cast<int>(top); y <= static_cast<int>(bottom); ++y) {
    const float py = y + 0.5f;
    // Inverted bounds stand for an empty row: if no edge crosses it they stay inverted and nothing
    // is filled.
    float left = 1e9f, right = -1e9f;
    for (const auto& e : edges) {
      const SDL_FPoint p = e[0], q = e[1];
      // An edge counts only when its ends lie on different sides of the row centre. This drops
      // horizontal edges, which would divide by zero on the next line.
      if ((py < p.y) == (py < q.y)) continue;
      const float x = p.x + (py - p.y) * (q.x - p.x) / (q.y - p.y);
      left = std::min(left, x);
      right = std::max(right, x);
    }
    if (left > right) continue;
    // The extra one makes up for truncation: left 10.4 and right 14.6 fill five pixels, columns 10
    // to 14.
    SDL_Rect row{static_cast<int>(left), y, static_cast<int>(right - left) + 1, 1};
    SDL_FillRect(s, &row, mapped);
  }
}

// Expects f between 0 and 1, since a larger product may not fit in a Uint8. Fractions are cut off:
// 250 at 0.85 gives 212.
Rgb Darker(Rgb c, double f) {
  return {static_cast<Uint8>(c.r * f), static_cast<Uint8>(c.g * f), static_cast<Uint8>(c.b * f)};
}

}  // namespace

void DrawAnimalFace(SDL_Surface* canvas, const std::string& emoji) {
  static const Animal kRoundFace{{255, 214, 90}, {255, 214, 90}, Ears::None, {255, 226, 130}, {200, 120, 60}};
  const auto found = Animals().find(emoji);
  const Animal& a = found == Animals().end() ? kRoundFace : found->second;
  // Taken from the width alone, so a square canvas is assumed. At 192 pixels u is 1 and the head
  // has radius 58 around (96, 104).
  const double u = canvas->w / 192.0;  // drawn on a 192-unit grid
  const double cx = 96 * u, cy = 104 * u, r = 58 * u;
  const Rgb inner{255, 190, 200}, dark{35, 30, 35}, white{255, 255, 255};

  // Goes first because the head must cover its middle; what stays visible is the ring between r
  // and about 1.4 r.
  if (a.mane) Ellipse(canvas, cx, cy, r * 1.45, r * 1.4, {200, 120, 50});
  switch (a.earShape) {
    case Ears::Round:
      for (int side : {-1, 1}) {
        Ellipse(canvas, cx + side * r * 0.78, cy - r * 0.78, r * 0.34, r * 0.34, a.ears);
        // The panda's inner disc repeats the ear colour, so its ears stay solid; other animals get
        // a slightly darker hollow.
        Ellipse(canvas, cx + side * r * 0.78, cy - r * 0.78, r * 0.18, r * 0.18, a.eyePatches ? a.ears : Darker(a.ears, 0.85));
      }
      break;
    case Ears::Pointed:
      for (int side : {-1, 1}) {
        // `side` is -1 for the left and 1 for the right, and multiplying each x offset by it
        // mirrors one set of numbers.
        const float base = static_cast<float>(cx + side * r * 0.72);
        // The base lies inside the head and is hidden later. At 192 pixels the tip is at y 34.4,
        // above the head's top at 48.9.
        Triangle(canvas, {base - static_cast<float>(side * r * 0.38), static_cast<float>(cy - r * 0.45)},
                 {base + static_cast<float>(side * r * 0.22), static_cast<float>(cy - r * 0.55)},
                 {base + static_cast<float>(side * r * 0.12), static_cast<float>(cy - r * 1.2)}, a.ears);
        Triangle(canvas, {base - static_cast<float>(side * r * 0.18), static_cast<float>(cy - r * 0.6)},
                 {base + static_cast<float>(side * r * 0.12), static_cast<float>(cy - r * 0.62)},
                 {base + static_cast<float>(side * r * 0.08), static_cast<float>(cy - r * 1.0)}, inner);
      }
      break;
    case Ears::Long:
      for (int side : {-1, 1}) {
        Ellipse(canvas, cx + side * r * 0.42, cy - r * 1.05, r * 0.22, r * 0.6, a.ears);
        Ellipse(canvas, cx + side * r * 0.42, cy - r * 1.02, r * 0.1, r * 0.45, inner);
      }
      break;
    case Ears::Floppy:
    case Ears::None:
      break;
  }
  // Covers the lower ends of the ears already drawn, so they seem to grow from behind the head.
  Ellipse(canvas, cx, cy, r, r * 0.95, a.face);
  if (a.earShape == Ears::Floppy) {
    for (int side : {-1, 1}) Ellipse(canvas, cx + side * r * 0.92, cy - r * 0.05, r * 0.26, r * 0.55, a.ears);
  }
  if (a.stripes) {
    for (int k : {-1, 0, 1}) Ellipse(canvas, cx + k * r * 0.28, cy - r * 0.72, r * 0.06, r * 0.2, dark);
  }
  // A wide light patch over most of the face. It has to come before the eyes, which lie partly
  // within it.
  if (a.beak) Ellipse(canvas, cx, cy + r * 0.12, r * 0.78, r * 0.72, a.muzzle);

  // Eyes: dark with a glint; the panda's sit in black patches, the frog's on top of the head.
  const double eyeY = a.topEyes ? cy - r * 0.7 : cy - r * 0.12;
  for (int side : {-1, 1}) {
    const double ex = cx + side * r * 0.38;
    if (a.topEyes) Ellipse(canvas, ex, eyeY, r * 0.3, r * 0.3, a.face);
    if (a.topEyes) Ellipse(canvas, ex, eyeY, r * 0.2, r * 0.2, white);
    if (a.eyePatches) Ellipse(canvas, ex, eyeY + r * 0.04, r * 0.22, r * 0.28, dark);
    // On a black patch this disc is the white of the eye, and the smaller one after it the pupil.
    // Without a patch both are dark and merge.
    Ellipse(canvas, ex, eyeY, r * 0.11, r * 0.12, a.eyePatches ? white : dark);
    Ellipse(canvas, ex, eyeY, r * 0.07, r * 0.08, dark);
    Ellipse(canvas, ex + r * 0.03, eyeY - r * 0.04, r * 0.03, r * 0.03, white);
  }
  // Muzzle, nose and mouth.
  if (a.beak) {
    Triangle(canvas, {static_cast<float>(cx - r * 0.18), static_cast<float>(cy + r * 0.12)},
             {static_cast<float>(cx + r * 0.18), static_cast<float>(cy + r * 0.12)},
             {static_cast<float>(cx), static_cast<float>(cy + r * 0.4)}, a.nose);
  } else if (a.snout) {
    Ellipse(canvas, cx, cy + r * 0.3, r * 0.34, r * 0.24, Darker(a.face, 0.9));
    for (int side : {-1, 1}) Ellipse(canvas, cx + side * r * 0.12, cy + r * 0.3, r * 0.06, r * 0.09, a.nose);
  } else {
    Ellipse(canvas, cx, cy + r * 0.33, r * 0.4, r * 0.3, a.muzzle);
    Ellipse(canvas, cx, cy + r * 0.2, r * 0.12, r * 0.08, a.nose);
    Ellipse(canvas, cx, cy + r * 0.42, r * 0.12, r * 0.06, dark);
    // Painting the muzzle colour slightly higher over the dark ellipse leaves only its lower rim,
    // a thin curve that reads as a smile.
    Ellipse(canvas, cx, cy + r * 0.39, r * 0.12, r * 0.05, a.muzzle);
  }
  for (int side : {-1, 1}) Ellipse(canvas, cx + side * r * 0.62, cy + r * 0.28, r * 0.12, r * 0.07, inner);
}

}  // namespace content
