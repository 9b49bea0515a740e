#pragma once
// Lays text out into glyph quads (positions in screen pixels relative to the rect's top
// left) from the glyph atlas. A TextLayoutCache re-lays out only when the string or a
// setting that moves glyphs changes; colours are applied when drawing.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/rgba.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextLayoutSettings {
  std::string fontName = "Default";
  float fontSize = 28;
  float pixelScale = 1;  // screen pixels per layout unit (the canvas scale)
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  float lineSpacing = 1;
  bool richText = true;
  bool bold = false;
  float outlineWidth = 0;  // in layout units; 0 draws no outline
  float width = 0, height = 0;  // the rect, in layout units
  bool operator==(const TextLayoutSettings&) const = default;
};

struct GlyphQuad {
  int page = 0;
  int srcX = 0, srcY = 0, width = 0, height = 0;
  float x = 0, y = 0;
  bool outline = false;   // drawn in the outline colour, under the fill glyphs
  bool hasColor = false;  // a rich-text colour; otherwise the label's colour
  Rgba color;
};

// Where one shown line's glyphs sit: layout units from the rect's top left, y down.
struct LineBox {
  float x = 0, y = 0, width = 0, height = 0;
};

struct TextLayout {
  std::vector<GlyphQuad> quads;  // outline quads first
  float preferredWidth = 0, preferredHeight = 0;  // layout units
  int lineCount = 0;
  float pixelScale = 1;
  float fontSize = 0;              // the size it was laid out at
  std::vector<LineBox> lineBoxes;  // shown lines
  int hiddenLines = 0;             // cut off by a vertical truncate
  bool splitsWord = false;         // a word too long for the width was broken inside
};

TextLayout LayoutText(std::string_view text, const TextLayoutSettings& settings);

class TextLayoutCache {
 public:
  const TextLayout& Get(std::string_view text, const TextLayoutSettings& settings);
  void Invalidate() { valid_ = false; }
  // Layouts computed by every cache since start (to see that unchanged text is not redone).
  static std::uint64_t LayoutCount();

 private:
  bool valid_ = false;
  std::string text_;
  TextLayoutSettings settings_;
  TextLayout layout_;
};

}  // namespace engine
