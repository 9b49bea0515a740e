/*
 * Keeps a process-wide list of enabled sprite renderers and turns one renderer's state into an
 * ImageDraw. Enabling, disabling and destruction edit the list; enabling or a new sortingOrder
 * marks it unsorted, and the sort waits until the list is next asked for. Setters return early on
 * an equal value, so MarkDirty runs on real changes.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/dirty.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {
struct Registry {
  std::vector<SpriteRenderer*> enabled;
  bool sorted = true;
  unsigned long sequence = 0;
};
Registry& Reg() {
  static Registry r;
  return r;
}
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }
}  // namespace

void SpriteRenderer::SetSprite(const Sprite& s) {
  if (s == sprite_) return;
  sprite_ = s;
  MarkDirty();
}
void SpriteRenderer::SetColor(const Color& c) {
  if (c == color_) return;
  color_ = c;
  MarkDirty();
}
Vec2 SpriteRenderer::size() const {
  if (size_ != Vec2::zero() || !sprite_.valid()) return size_;
  return {sprite_.width() / sprite_.pixelsPerUnit, sprite_.height() / sprite_.pixelsPerUnit};
}
void SpriteRenderer::SetSize(Vec2 s) {
  if (s == size_) return;
  size_ = s;
  MarkDirty();
}
void SpriteRenderer::SetSortingOrder(int order) {
  if (order == sortingOrder_) return;
  sortingOrder_ = order;
  Reg().sorted = false;
  MarkDirty();
}
void SpriteRenderer::SetDrawMode(DrawMode m) {
  if (m == drawMode_) return;
  drawMode_ = m;
  MarkDirty();
}

void SpriteRenderer::OnEnable() {
  // A renderer enabled again gets a new, higher number, so it moves in front of others with the
  // same sortingOrder.
  sequence_ = ++Reg().sequence;
  Reg().enabled.push_back(this);
  Reg().sorted = false;
  MarkDirty();
}
void SpriteRenderer::OnDisable() {
  // Erasing keeps the order of the rest, so the sorted flag can stay as it is.
  std::erase(Reg().enabled, this);
  MarkDirty();
}
// Also here: an object deleted without its OnDisable must not stay in the draw list.
SpriteRenderer::~SpriteRenderer() { std::erase(Reg().enabled, this); }

const std::vector<SpriteRenderer*>& SpriteRenderer::SortedForDrawing() {
  Registry& r = Reg();
  if (!r.sorted) {
    std::sort(r.enabled.begin(), r.enabled.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
      return a->sortingOrder_ != b->sortingOrder_ ? a->sortingOrder_ < b->sortingOrder_ : a->sequence_ < b->sequence_;
    });
    r.sorted = true;
  }
  return r.enabled;
}

void SpriteRenderer::Draw(Renderer& renderer, const Camera& camera, int screenHeight) const {
  if (color_.a <= 0 || sprite_.missing()) return;
  const Vec2 s = size();
  if (s.x <= 0 || s.y <= 0) return;
  const Transform* t = transform();
  // Three corners are enough: the fourth follows, as the transformed rectangle is a parallelogram.
  Vec3 c0 = t->TransformPoint({-s.x / 2, s.y / 2, 0}), c1 = t->TransformPoint({s.x / 2, s.y / 2, 0});
  Vec3 c2 = t->TransformPoint({-s.x / 2, -s.y / 2, 0});
  Vec2 tl = camera.WorldToScreenPoint(c0), tr = camera.WorldToScreenPoint(c1), bl = camera.WorldToScreenPoint(c2);
  tl.y = screenHeight - tl.y;
  tr.y = screenHeight - tr.y;
  bl.y = screenHeight - bl.y;
  const Vec2 right = tr - tl, down = bl - tl;
  ImageDraw d;
  d.rect.w = right.magnitude();
  d.rect.h = down.magnitude();
  // The middle of the diagonal is the centre, so the upright rect is placed around it and the turn
  // is passed separately as an angle.
  const Vec2 centre = (tr + bl) * 0.5f;
  d.rect.x = centre.x - d.rect.w / 2;
  d.rect.y = centre.y - d.rect.h / 2;
  // y points down here, so right = (1, 1) gives 45, a clockwise turn.
  d.angle = std::fabs(right.y) < 1e-4f ? 0.f : std::atan2(right.y, right.x) * 180.f / static_cast<float>(M_PI);
  d.color = {Byte(color_.r), Byte(color_.g), Byte(color_.b), Byte(color_.a)};
  if (drawMode_ == DrawMode::Sliced) {
    d.mode = engine::DrawMode::Sliced;
    // With 50 screen pixels per unit and a sprite of 100 pixels per unit, borders are drawn at 0.5
    // of their source size.
    d.sliceScale = camera.pixelsPerUnit() / sprite_.pixelsPerUnit;
  }
  renderer.DrawImage(sprite_, d);
}

}  // namespace engine
