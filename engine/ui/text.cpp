#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/canvas.h"
#include "engine/core/dirty.h"
#include "engine/core/rect_transform.h"
#include "engine/render/renderer.h"
#include "engine/render/rich_text.h"
#include "engine/render/utf8.h"

namespace engine {

Text::Text() { SetColor(Color::black()); }

template <class T>
static bool Change(T& field, T value) {
  // Setting an equal value costs only the comparison, so callers may apply the same look
  // repeatedly without causing a redraw.
  if (field == value) return false;
  field = std::move(value);
  MarkDirty();
  return true;
}

void Text::SetText(std::string value) { Change(text_, std::move(value)); }
// Sizes below 1 are raised to 1, so 0 or a negative size never reaches the layout.
void Text::SetFontSize(int size) { Change(fontSize_, size < 1 ? 1 : size); }
void Text::SetFont(std::string name) { Change(font_, std::move(name)); }
void Text::SetAlignment(TextAnchor a) { Change(alignment_, a); }
void Text::SetHorizontalOverflow(HorizontalWrapMode m) { Change(horizontalOverflow_, m); }
void Text::SetVerticalOverflow(VerticalWrapMode m) { Change(verticalOverflow_, m); }
void Text::SetLineSpacing(float spacing) { Change(lineSpacing_, spacing); }
void Text::SetSupportRichText(bool v) { Change(richText_, v); }
void Text::SetFontStyle(FontStyle s) { Change(fontStyle_, s); }
void Text::SetOutlineColor(const Color& c) { Change(outlineColor_, c); }
void Text::SetOutlineWidth(float w) { Change(outlineWidth_, w < 0 ? 0.f : w); }

void Text::SetBestFit(bool on, int minSize) {
  // Both settings are stored, so neither check may be skipped.
  const bool fitChanged = Change(bestFit_, on);
  const bool minChanged = Change(bestFitMinSize_, std::max(1, minSize));
  if (fitChanged || minChanged) fittedSize_ = 0;
}

int Text::shownFontSize() const {
  return bestFit_ ? static_cast<int>(Layout(MeasureScale()).fontSize) : fontSize_;
}

TextStyle Text::style() const { return {color(), outlineColor_, outlineWidth_, fontStyle_}; }

// Goes through the setters, so the limits and change checks there apply to each part of the style.
void Text::SetStyle(const TextStyle& s) {
  SetColor(s.color);
  SetOutlineColor(s.outlineColor);
  SetOutlineWidth(s.outlineWidth);
  SetFontStyle(s.fontStyle);
}

// Gathers what the layout depends on. Colours are left out because Draw passes them separately, so
// a tint or outline colour change needs no new layout. Without a RectTransform, width and height
// keep their defaults.
TextLayoutSettings Text::Settings(float pixelScale) const {
  TextLayoutSettings s;
  s.fontName = font_;
  s.fontSize = static_cast<float>(fontSize_);
  s.pixelScale = pixelScale;
  s.alignment = alignment_;
  s.horizontalOverflow = horizontalOverflow_;
  s.verticalOverflow = verticalOverflow_;
  s.lineSpacing = lineSpacing_;
  s.richText = richText_;
  s.bold = fontStyle_ == FontStyle::Bold;
  s.outlineWidth = outlineWidth_;
  if (const RectTransform* rt = rectTransform()) {
    const Rect r = rt->rect();
    s.width = r.width;
    s.height = r.height;
  }
  return s;
}

namespace {
bool Fits(const TextLayout& layout, const TextLayoutSettings& s) {
  if (layout.hiddenLines > 0 || layout.splitsWord) return false;
  const float slack = 0.5f / (s.pixelScale > 0 ? s.pixelScale : 1.f);
  for (const LineBox& line : layout.lineBoxes)
    if (line.x < -slack || line.x + line.width > s.width + slack || line.y + line.height > s.height + slack) return false;
  return true;
}
}  // namespace

// Binary search over whole sizes: a handful of layouts once per change of text or rect.
int Text::FittedSize(const TextLayoutSettings& settings) const {
  if (fittedSize_ > 0 && settings == fitFor_ && text_ == fitText_) return fittedSize_;
  int lo = std::min(bestFitMinSize_, fontSize_), hi = fontSize_, best = lo;
  TextLayoutSettings trial = settings;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    trial.fontSize = static_cast<float>(mid);
    if (Fits(LayoutText(text_, trial), trial)) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  fitFor_ = settings;
  fitText_ = text_;
  fittedSize_ = best;
  return best;
}

const TextLayout& Text::Layout(float pixelScale) const {
  TextLayoutSettings s = Settings(pixelScale);
  if (bestFit_ && !text_.empty()) s.fontSize = static_cast<float>(FittedSize(s));
  return cache_.Get(text_, s);
}

// The scale it was last drawn at (so measuring and drawing agree); on a screen canvas
// only while that is close to the canvas's scale, so that after the screen changes shape
// sizes measured before the next draw follow the new scale.
float Text::MeasureScale() const {
  const Canvas* canvas = GetComponentInParent<Canvas>();
  const Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
  if (!root || root->renderMode != RenderMode::ScreenSpaceOverlay) return layoutScale_ > 0 ? layoutScale_ : 1.f;
  const float canvasScale = root->scaleFactor() > 0 ? root->scaleFactor() : 1.f;
  if (layoutScale_ > 0 && std::fabs(canvasScale / layoutScale_ - 1) <= 0.045f) return layoutScale_;
  return canvasScale;
}

float Text::preferredWidth() const { return Layout(MeasureScale()).preferredWidth; }
float Text::preferredHeight() const { return Layout(MeasureScale()).preferredHeight; }
int Text::lineCount() const { return Layout(MeasureScale()).lineCount; }

std::string Text::VisibleText() const {
  if (!richText_) return text_;
  std::string out;
  // Joins the text of the parsed spans, which leaves the markup tags out.
  for (const TextSpan& span : ParseRichText(text_)) out += utf8::Encode(span.text);
  return out;
}

void Text::Draw(const DrawContext& ctx) {
  const float alpha = drawAlpha(ctx);
  if (alpha <= 0 || color().a <= 0 || text_.empty()) return;
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  const ScreenQuad q = ProjectRect(rt, ctx);
  const float s = q.pixelsPerUnit;
  if (s <= 0) return;
  // Small scale changes (a pulsing button) reuse the layout, scaled; larger ones lay out
  // again at the new size so glyphs stay crisp. While the scale animates, the layout
  // stays at the resting size and is drawn scaled.
  const float wanted = s / AnimatedScale(ctx);
  if (layoutScale_ <= 0 || std::fabs(wanted / layoutScale_ - 1) > 0.045f) layoutScale_ = wanted;
  const TextLayout& layout = Layout(layoutScale_);
  TextDraw d;
  d.x = q.x;
  d.y = q.y;
  d.scale = s / layoutScale_;
  d.angle = q.angle;
  d.pivotX = q.w / 2;
  d.pivotY = q.h / 2;
  d.color = DrawColor(color(), ctx);
  d.outlineColor = DrawColor(outlineColor_, ctx);
  ctx.renderer->DrawText(layout, d);
}

}  // namespace engine
