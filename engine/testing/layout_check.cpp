/*
 * Finds layout faults on the current screen: texts that overlap, are partly covered, are cut by
 * their box or the screen, or reach into the safe-area insets. CheckLayout runs one Checker, which
 * takes the canvas items in draw order and sorts them into shown texts and opaque covers, both in
 * screen pixels. Texts that are completely hidden are dropped, and the rest are tested against
 * their boxes, the covers and each other. An item's index serves as its depth, so a larger `order`
 * means drawn later, on top. Describe turns the findings into readable lines.
 */
#include "engine/testing/layout_check.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/canvas.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine::testing {
namespace {

// Names at most the last four levels, enough to find the object: root/a/b/c/d is reported as
// a/b/c/d.
std::string PathOf(const GameObject* obj) {
  std::string path = obj->name;
  int parts = 1;
  for (const GameObject* o = obj->parent(); o && parts < 4; o = o->parent(), ++parts) path = o->name + "/" + path;
  return path;
}

std::string Px(float v) { return std::to_string(static_cast<int>(std::lround(v))) + " px"; }

// World rect (screen pixels, y up) of a local rect of `rt`.
Rect ToWorld(const RectTransform* rt, const Rect& local) {
  // Two opposite corners are enough as long as the edges stay parallel to the axes; min and max
  // put them back in order when a negative scale flips the rect.
  const Mat4& m = rt->localToWorldMatrix();
  Vec3 a = m.MultiplyPoint({local.xMin(), local.yMin(), 0}), b = m.MultiplyPoint({local.xMax(), local.yMax(), 0});
  return Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

// A world rect as the camera shows it, in screen pixels.
Rect Projected(const Camera& camera, const Rect& world) {
  const Vec2 a = camera.WorldToScreenPoint({world.xMin(), world.yMin(), 0});
  const Vec2 b = camera.WorldToScreenPoint({world.xMax(), world.yMax(), 0});
  return Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

// Both sides of the shared area must exceed `tol`, so rects that merely touch do not meet even at
// a tolerance of 0.
bool Meets(const Rect& a, const Rect& b, float tol) {
  Rect i = Rect::Intersect(a, b);
  return i.width > tol && i.height > tol;
}

// Half a pixel of slack per edge keeps rounding from breaking a cover: an outer edge at 10.4 still
// covers an inner one at 10.
bool Covers(const Rect& outer, const Rect& inner) {
  return outer.xMin() <= inner.xMin() + 0.5f && outer.yMin() <= inner.yMin() + 0.5f &&
         outer.xMax() >= inner.xMax() - 0.5f && outer.yMax() >= inner.yMax() - 0.5f;
}

// A text as the tests see it. A line that meets the mask at all is kept whole in `lines`, so tests
// that care about the visible part cut it with `mask`, which means something only when `masked` is
// set. `lines` is never empty once the text is stored in texts_.
struct ShownText {
  size_t order;
  const Canvas* layer;
  const Text* text;
  std::string shown;
  Rect box;                 // the text's rect
  std::vector<Rect> lines;  // glyph boxes of the lines, inside the scroll mask
  bool masked;
  Rect mask;
  bool world;        // on a world-space canvas
  float pixelScale;  // screen pixels per unit of the text's rect
};

// The opaque part of a picture. Gather admits nothing below alpha 0.5, and each test then sets its
// own stricter limit where it needs one.
struct Cover {
  size_t order;
  Rect rect;
  float alpha;
  const GameObject* object;
  const Canvas* layer;  // the canvas it sorts with
};

// The part of a picture that is opaque (alpha over 90 %), as fractions of its rect with
// y up; empty when nothing is (a translucent veil). Found once per picture source.
Rect OpaquePart(const Sprite& sprite) {
  if (!sprite.valid()) return {0, 0, 1, 1};  // a plain colour fills its rect
  // Kept for the life of the process and keyed by source id, so a picture must not change under
  // the same id.
  static std::unordered_map<std::uint64_t, Rect> known;
  const ImageSource& source = *sprite.source();
  if (auto it = known.find(source.id()); it != known.end()) return it->second;
  // A grid of at most 64 by 64 is enough for fractions and bounds the cost for large pictures; the
  // lower limit of 1 prevents a division by zero below.
  const int w = std::clamp(source.width(), 1, 64), h = std::clamp(source.height(), 1, 64);
  Rect part;
  if (SDL_Surface* raster = source.Rasterise(w, h)) {
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    SDL_LockSurface(raster);
    for (int y = 0; y < h; ++y) {
      // Rows are stepped by pitch, as SDL may pad them beyond w * 4 bytes.
      const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(raster->pixels) + y * raster->pitch);
      for (int x = 0; x < w; ++x) {
        // Alpha is the top byte; 230 of 255 is just over 90 %. The limits below form one bounding
        // box, so clear pixels inside it count as opaque too.
        if ((row[x] >> 24) < 230) continue;
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
    }
    SDL_UnlockSurface(raster);
    SDL_FreeSurface(raster);
    // x1 is still -1 if no pixel was opaque. Raster rows run downwards, so y is flipped, and the +
    // 1 takes in the far edge of the last pixel: opaque rows 16 to 63 of 64 give y from 0 to 0.75.
    if (x1 >= 0)
      part = Rect::MinMax(static_cast<float>(x0) / w, 1 - static_cast<float>(y1 + 1) / h, static_cast<float>(x1 + 1) / w,
                          1 - static_cast<float>(y0) / h);
  }
  // An empty result is stored as well, so a picture that is translucent or failed to rasterise is
  // not tried again.
  known[source.id()] = part;
  return part;
}

std::string Trimmed(std::string s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  // Text of nothing but blanks becomes empty, which also guarantees that the second search finds a
  // character.
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// Good for a single Run: the lists are filled once and the problems are moved out to the caller.
class Checker {
 public:
  explicit Checker(const LayoutCheckOptions& o) : tol_(o.tolerancePixels) {}

  std::vector<LayoutProblem> Run() {
    CollectCanvasItems(items_);
    for (size_t i = 0; i < items_.size(); ++i) Gather(i);
    // Has to wait until every item is gathered, since a cover comes later in the order than the
    // text it hides. Text wholly under an opaque page is no fault. Removal keeps the draw order,
    // which CheckOverlap relies on.
    texts_.erase(std::remove_if(texts_.begin(), texts_.end(), [&](const ShownText& t) { return Hidden(t); }),
                 texts_.end());
    // A world scrolls under the screen's bars and past its edges, and its things may
    // pass each other: there only a text its own box cuts is a fault.
    for (const ShownText& t : texts_) {
      CheckBox(t);
      if (!t.world) CheckCovered(t);
    }
    // Each pair is tested once, with the text drawn first as the first argument.
    for (size_t a = 0; a < texts_.size(); ++a)
      for (size_t b = a + 1; b < texts_.size(); ++b)
        if (!texts_[a].world && !texts_[b].world) CheckOverlap(texts_[a], texts_[b]);
    CheckSafeArea();
    return std::move(problems_);
  }

 private:
  void Gather(size_t i) {
    const CanvasItem& item = items_[i];
    if (item.alpha <= 0.01f) return;
    const Camera* camera = item.worldSpace ? Camera::main() : nullptr;
    if (item.worldSpace && !camera) return;  // nothing shows it
    // Rects on a screen canvas are pixels already; those in the world go through the main camera,
    // so all later tests share one unit.
    auto seen = [&](const Rect& r) { return camera ? Projected(*camera, r) : r; };
    GameObject* obj = item.object;
    const RectTransform* rt = obj->rectTransform();
    Graphic* g = Graphic::On(obj);
    if (!rt || !g) return;
    const float alpha = item.alpha * g->canvasAlpha() * g->color().a;
    if (auto* image = dynamic_cast<Image*>(g)) {
      // A partly filled image draws only some of its rect, so the rect cannot be taken as covered.
      const bool partlyFilled = image->type() == Image::Type::Filled && image->fillAmount() < 1;
      if (alpha < 0.5f || partlyFilled) return;
      const Rect part = OpaquePart(image->sprite());
      if (part.width <= 0 || part.height <= 0) return;
      const Rect r = seen(rt->worldRect());
      // The fractions are scaled to the rect: x 100 and width 200 with an opaque part from 0.25,
      // 0.5 wide, give a cover at x 150, width 100.
      covers_.push_back({i, {r.x + part.x * r.width, r.y + part.y * r.height, part.width * r.width, part.height * r.height},
                         alpha, obj, item.sortCanvas});
      return;
    }
    auto* text = dynamic_cast<Text*>(g);
    if (!text || alpha <= 0.05f) return;
    std::string shown = Trimmed(text->VisibleText());
    if (shown.empty()) return;
    // Turns font units into screen pixels for the vertical allowance in CheckBox: size 20 at scale
    // 2 is 40 pixels on a screen canvas.
    const float pixelScale = rt->lossyScale().y * (camera ? camera->pixelsPerUnit() : 1.f);
    ShownText t{i,    item.sortCanvas, text, std::move(shown), seen(rt->worldRect()), {}, item.clipped,
                seen(item.clipRect), camera != nullptr, pixelScale};
    const Rect local = rt->rect();
    for (const LineBox& line : text->shownLayout().lineBoxes) {
      // Line boxes count y down from the top of the text while the rect has y up, so the line's
      // bottom is yMax - y - height: with yMax 50, a line at 10 that is 20 high spans 20 to 40.
      Rect world = seen(ToWorld(rt, {local.xMin() + line.x, local.yMax() - line.y - line.height, line.width, line.height}));
      if (t.masked && !Meets(world, t.mask, 0)) continue;
      t.lines.push_back(world);
    }
    // A text scrolled wholly out of its mask has no lines left and is dropped. This matters beyond
    // saving work: all_of is true for an empty list, so such a text would count as covered by
    // anything.
    if (!t.lines.empty()) texts_.push_back(std::move(t));
  }

  // Under a picture drawn after it that hides every line.
  bool Hidden(const ShownText& t) const {
    // One picture must cover all lines by itself; two that hide half each do not make a text
    // hidden.
    for (const Cover& c : covers_)
      if (c.order > t.order && c.alpha >= 0.95f &&
          std::all_of(t.lines.begin(), t.lines.end(), [&](const Rect& l) { return Covers(c.rect, l); }))
        return true;
    return false;
  }

  void Add(LayoutProblem::Kind kind, const ShownText& t, std::string why) {
    LayoutProblem p;
    p.kind = kind;
    p.object = PathOf(t.text->gameObject());
    p.text = t.shown;
    p.why = std::move(why);
    problems_.push_back(std::move(p));
  }

  void CheckBox(const ShownText& t) {
    const TextLayout& layout = t.text->shownLayout();
    if (layout.hiddenLines > 0)
      Add(LayoutProblem::Kind::ClippedByBox, t, std::to_string(layout.hiddenLines) + " line(s) hidden");
    if (layout.splitsWord) Add(LayoutProblem::Kind::ClippedByBox, t, "a word split across lines");
    // Glyph boxes hold the font's whole ascent and descent: allow a quarter of the size
    // above and below before a line counts as running out of its box.
    const float vertical = tol_ + 0.25f * layout.fontSize * t.pixelScale;
    // Each holds the worst overrun of any line. They start at 0, so lines inside the box never
    // give a negative distance.
    float left = 0, right = 0, below = 0, above = 0;
    for (const Rect& l : t.lines) {
      left = std::max(left, t.box.xMin() - l.xMin());
      right = std::max(right, l.xMax() - t.box.xMax());
      below = std::max(below, t.box.yMin() - l.yMin());
      above = std::max(above, l.yMax() - t.box.yMax());
    }
    if (left > tol_) Add(LayoutProblem::Kind::ClippedByBox, t, Px(left) + " past its left edge");
    if (right > tol_) Add(LayoutProblem::Kind::ClippedByBox, t, Px(right) + " past its right edge");
    // With a tolerance of 1, font size 20 and scale 2, a line may rise 11 pixels (1 + 0.25 * 40)
    // above the box before it is reported.
    if (above > vertical) Add(LayoutProblem::Kind::ClippedByBox, t, Px(above) + " above its box");
    if (below > vertical) Add(LayoutProblem::Kind::ClippedByBox, t, Px(below) + " below its box");
    if (t.world) return;
    const Rect screen{0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    for (const Rect& l : t.lines) {
      // Only what the mask lets through can run off the screen; the part scrolled out of view does
      // not count.
      const Rect seen = t.masked ? Rect::Intersect(l, t.mask) : l;
      // Covers adds its own half pixel to the tolerance. One line outside is enough, and the text
      // is reported once.
      if (!Covers({screen.x - tol_, screen.y - tol_, screen.width + 2 * tol_, screen.height + 2 * tol_}, seen)) {
        Add(LayoutProblem::Kind::ClippedByScreen, t, "runs off the screen");
        break;
      }
    }
  }

  bool CoversAll(const Cover& c, const ShownText& t) const {
    return std::all_of(t.lines.begin(), t.lines.end(), [&](const Rect& l) { return Covers(c.rect, l); });
  }

  // Reports at most one cover per text, the first in draw order that cuts into a line without
  // hiding them all.
  void CheckCovered(const ShownText& t) {
    for (const Cover& c : covers_) {
      if (c.order <= t.order || c.alpha < 0.95f || CoversAll(c, t)) continue;
      const bool hit = std::any_of(t.lines.begin(), t.lines.end(), [&](const Rect& l) {
        const Rect meet = Rect::Intersect(l, c.rect);
        return meet.width > tol_ && meet.height > 0.25f * l.height;
      });
      if (!hit) continue;
      // A dialog's dimming (its own canvas, or the whole screen) puts the text a layer down.
      const float screenArea = static_cast<float>(Screen::width) * static_cast<float>(Screen::height);
      // Looks for a cover between the text and `c` that lies over all its lines. Such a layer has
      // an alpha from 0.5 to below 0.95, since Hidden has already removed texts under a stronger
      // one. With a dimming of 0.6 over the whole screen, a dialog that cuts across the text
      // behind it is therefore not reported.
      const bool lowerLayer = std::any_of(covers_.begin(), covers_.end(), [&](const Cover& layer) {
        return layer.order > t.order && layer.order <= c.order && &layer != &c && CoversAll(layer, t) &&
               (layer.layer != t.layer || layer.rect.width * layer.rect.height >= 0.9f * screenArea);
      });
      if (lowerLayer) continue;
      LayoutProblem p;
      p.kind = LayoutProblem::Kind::Covered;
      p.object = PathOf(t.text->gameObject());
      p.text = t.shown;
      p.otherObject = PathOf(c.object);
      p.why = "partly under a picture";
      problems_.push_back(std::move(p));
      return;
    }
  }

  // Expects `a` to be drawn before `b`. Stops at the first pair of lines that collide, so two
  // texts give at most one problem.
  void CheckOverlap(const ShownText& a, const ShownText& b) {
    for (const Rect& la : a.lines) {
      for (const Rect& lb : b.lines) {
        Rect meet = Rect::Intersect(la, lb);
        // Both masks cut the shared area, because letters scrolled out of either view cannot
        // collide on screen.
        if (a.masked) meet = Rect::Intersect(meet, a.mask);
        if (b.masked) meet = Rect::Intersect(meet, b.mask);
        if (meet.width <= tol_ || meet.height <= tol_) continue;
        // A picture drawn between the two, at least half opaque and behind the whole shared area,
        // means `b` sits on a panel above `a`: text at order 3, panel at 5, text at 7.
        const bool layered = std::any_of(covers_.begin(), covers_.end(), [&](const Cover& c) {
          return c.order > a.order && c.order < b.order && c.alpha >= 0.5f && Covers(c.rect, meet);
        });
        if (layered) continue;
        LayoutProblem p;
        p.kind = LayoutProblem::Kind::Overlap;
        p.object = PathOf(a.text->gameObject());
        p.text = a.shown;
        p.otherObject = PathOf(b.text->gameObject());
        p.otherText = b.shown;
        p.why = Px(meet.width) + " x " + Px(meet.height);
        problems_.push_back(std::move(p));
        return;
      }
    }
  }

  void CheckSafeArea() {
    const ScreenInsets& in = Screen::safeArea;
    // Without insets the safe area is the whole screen, whose edges CheckBox has already tested.
    if (in == ScreenInsets{}) return;
    // The tolerance widens the area on every side: a height of 800 with a top inset of 40 and a
    // tolerance of 1 puts the upper limit at 761.
    const Rect safe = Rect::MinMax(in.left - tol_, in.bottom - tol_, Screen::width - in.right + tol_,
                                   Screen::height - in.top + tol_);
    for (const ShownText& t : texts_)
      for (const Rect& l : t.lines)
        if (!t.world && !Covers(safe, t.masked ? Rect::Intersect(l, t.mask) : l)) {
          Add(LayoutProblem::Kind::InSafeArea, t, "reaches into the safe-area insets");
          break;
        }
    // Controls are tested apart from texts, as a button without a label can also end up under a
    // notch. Those that do not block raycasts or are disabled are passed over.
    for (const CanvasItem& item : items_) {
      if (item.worldSpace || item.alpha <= 0.01f || !item.blocksRaycasts) continue;
      auto* s = item.object->GetComponent<Selectable>();
      const RectTransform* rt = item.object->rectTransform();
      if (!s || !s->isActiveAndEnabled() || !rt) continue;
      Rect r = rt->worldRect();
      if (item.clipped) r = Rect::Intersect(r, item.clipRect);
      // A control scrolled wholly out of its clip rect has no area left and cannot be tapped, so
      // it is skipped.
      if (r.width <= 0 || r.height <= 0 || Covers(safe, r)) continue;
      LayoutProblem p;
      p.kind = LayoutProblem::Kind::InSafeArea;
      p.object = PathOf(item.object);
      p.why = "tappable item reaches into the safe-area insets";
      problems_.push_back(std::move(p));
    }
  }

  float tol_;
  std::vector<CanvasItem> items_;
  std::vector<ShownText> texts_;
  std::vector<Cover> covers_;
  std::vector<LayoutProblem> problems_;
};

// A new Kind needs a case here, or its report starts with an empty name.
const char* KindName(LayoutProblem::Kind k) {
  switch (k) {
    case LayoutProblem::Kind::Overlap: return "overlap";
    case LayoutProblem::Kind::Covered: return "covered";
    case LayoutProblem::Kind::ClippedByBox: return "clipped by its box";
    case LayoutProblem::Kind::ClippedByScreen: return "clipped by the screen";
    case LayoutProblem::Kind::InSafeArea: return "in the safe area";
  }
  return "";
}

}  // namespace

std::vector<LayoutProblem> CheckLayout(const LayoutCheckOptions& options) { return Checker(options).Run(); }

// Gives, for example: overlap: Menu/Title "Play" and Menu/Hint "Start" (12 px x 8 px). A cover is
// a picture without text of its own, so it gets the shorter "by" form.
std::string Describe(const LayoutProblem& p) {
  std::string s = std::string(KindName(p.kind)) + ": " + p.object;
  if (!p.text.empty()) s += " \"" + p.text + "\"";
  if (p.kind == LayoutProblem::Kind::Covered) s += " by " + p.otherObject;
  else if (!p.otherObject.empty()) s += " and " + p.otherObject + " \"" + p.otherText + "\"";
  return s + " (" + p.why + ")";
}

// One problem per line with no trailing newline; an empty list gives an empty string.
std::string Describe(const std::vector<LayoutProblem>& problems) {
  std::string s;
  for (const LayoutProblem& p : problems) s += (s.empty() ? "" : "\n") + Describe(p);
  return s;
}

}  // namespace engine::testing
