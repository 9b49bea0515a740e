#pragma once
// Reads what the renderer needs from an SVG document's root element without a full parse:
// its natural size (width/height, else the viewBox) and an optional nine-slice border
// written by the artist as data-border="left bottom right top" (or one value for all four).
#include <string_view>

#include "engine/resources/sprite.h"

namespace engine {

struct SvgInfo {
  int width = 0, height = 0;
  SpriteBorder border;
};

bool LooksLikeSvg(std::string_view bytes);
SvgInfo ReadSvgInfo(std::string_view markup);

}  // namespace engine
