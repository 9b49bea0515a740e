#pragma once
// Text: a label laid out from the glyph atlas. It re-lays out only when its string, a
// setting or its width changes. Rich text (<size>, <color>, <b>) is on by default.
// The style (colour, outline colour and width, bold) can be swapped as one value, which
// buttons use for their pressed and normal looks.
#include <string>

#include "engine/core/text_source.h"
#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"

namespace engine {

enum class FontStyle { Normal, Bold };

struct TextStyle {
  Color color = Color::black();
  Color outlineColor = Color::black();
  float outlineWidth = 0;  // 0: no outline
  FontStyle fontStyle = FontStyle::Normal;
  bool operator==(const TextStyle&) const = default;
};

class Text : public Graphic, public ITextSource, public ILayoutElement {
 public:
  Text();

  const std::string& text() const { return text_; }
  void SetText(std::string value);
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  const std::string& font() const { return font_; }
  void SetFont(std::string name);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a);
  HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode m);
  VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalWrapMode m);
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);
  bool supportRichText() const { return richText_; }
  void SetSupportRichText(bool v);
  FontStyle fontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle s);
  const Color& outlineColor() const { return outlineColor_; }
  void SetOutlineColor(const Color& c);
  float outlineWidth() const { return outlineWidth_; }
  void SetOutlineWidth(float w);

  // Best fit: the largest size from fontSize down to `minSize` at which the text fits
  // its rect with no line cut off and no word broken (else the smallest size).
  bool bestFit() const { return bestFit_; }
  int bestFitMinSize() const { return bestFitMinSize_; }
  void SetBestFit(bool on, int minSize = 10);
  // The size the text is laid out at (fontSize unless best fit shrank it).
  int shownFontSize() const;

  TextStyle style() const;
  void SetStyle(const TextStyle& s);

  // After layout at the current rect width (in the item's units).
  float preferredWidth() const override;
  float preferredHeight() const override;
  int lineCount() const;
  // The layout as drawn at the canvas's scale.
  const TextLayout& shownLayout() const { return Layout(MeasureScale()); }

  std::string VisibleText() const override;
  void Draw(const DrawContext& ctx) override;

 private:
  TextLayoutSettings Settings(float pixelScale) const;
  const TextLayout& Layout(float pixelScale) const;
  float MeasureScale() const;
  int FittedSize(const TextLayoutSettings& settings) const;

  std::string text_;
  int fontSize_ = 28;
  std::string font_ = "Default";
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  float lineSpacing_ = 1;
  bool richText_ = true;
  FontStyle fontStyle_ = FontStyle::Normal;
  Color outlineColor_ = Color::black();
  float outlineWidth_ = 0;
  bool bestFit_ = false;
  int bestFitMinSize_ = 10;
  mutable TextLayoutSettings fitFor_;  // settings the fitted size was found for
  mutable std::string fitText_;
  mutable int fittedSize_ = 0;
  mutable TextLayoutCache cache_;
  mutable float layoutScale_ = 0;  // pixel scale of the cached layout
};

}  // namespace engine
