#pragma once
// Rich-text markup: <size=N>, <color=#RRGGBB> / <color=#RRGGBBAA> / <color=name>, <b>,
// each closed by its end tag and freely nested. A tag that is not well-formed stays in the
// text as written; an unmatched end tag is ignored.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/rgba.h"

namespace engine {

struct TextSpan {
  std::u32string text;
  std::optional<float> size;   // font size override, in the label's units
  std::optional<Rgba> color;   // colour override; otherwise the label's colour
  bool bold = false;
  bool operator==(const TextSpan&) const = default;
};

std::vector<TextSpan> ParseRichText(std::string_view text);
// Parses "#RRGGBB", "#RRGGBBAA" or a basic colour name.
std::optional<Rgba> ParseColor(std::string_view text);

}  // namespace engine
