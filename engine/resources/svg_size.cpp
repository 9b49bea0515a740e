/*
 * Scans the opening svg tag as plain text to find a picture's size and border. RootTag cuts out
 * the tag, Attribute finds quoted values in it, and Numbers turns those into floats. The views
 * returned by the first two point into the caller's markup, so they must not outlive it.
 */
#include "engine/resources/svg_size.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace engine {
namespace {

// Returns the tag without its closing '>', or everything to the end when there is none, so a
// cut-off prefix still matches.
std::string_view RootTag(std::string_view markup) {
  std::size_t start = markup.find("<svg");
  if (start == std::string_view::npos) return {};
  std::size_t end = markup.find('>', start);
  return markup.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

std::string_view Attribute(std::string_view tag, std::string_view name) {
  std::size_t pos = 0;
  while ((pos = tag.find(name, pos)) != std::string_view::npos) {
    // Whitespace must precede the name, so looking for "width" does not stop at "stroke-width";
    // the loop moves on to the next occurrence.
    bool boundary = pos > 0 && (tag[pos - 1] == ' ' || tag[pos - 1] == '\n' || tag[pos - 1] == '\t' ||
                                tag[pos - 1] == '\r');
    std::size_t eq = pos + name.size();
    while (eq < tag.size() && tag[eq] == ' ') ++eq;
    if (boundary && eq < tag.size() && tag[eq] == '=') {
      std::size_t q = eq + 1;
      while (q < tag.size() && tag[q] == ' ') ++q;
      if (q < tag.size() && (tag[q] == '"' || tag[q] == '\'')) {
        std::size_t close = tag.find(tag[q], q + 1);
        if (close != std::string_view::npos) return tag.substr(q + 1, close - q - 1);
      }
    }
    pos += name.size();
  }
  return {};
}

std::vector<float> Numbers(std::string_view text) {
  std::vector<float> out;
  // strtof needs a terminating null, which a string_view does not guarantee.
  std::string copy(text);
  const char* p = copy.c_str();
  while (*p) {
    char* end = nullptr;
    float v = std::strtof(p, &end);
    // Nothing numeric starts here, so skip one character. This steps over commas and units: "24px"
    // gives just 24.
    if (end == p) {
      ++p;
      continue;
    }
    out.push_back(v);
    p = end;
  }
  return out;
}

int Length(std::string_view text) {
  // Percentages mean nothing without a viewport: fall back to the viewBox.
  if (text.empty() || text.find('%') != std::string_view::npos) return 0;
  std::vector<float> n = Numbers(text);
  return n.empty() ? 0 : static_cast<int>(std::lround(n[0]));
}

}  // namespace

// Searches only the first 4096 bytes, so large binary pictures are not scanned whole.
bool LooksLikeSvg(std::string_view bytes) {
  return RootTag(bytes.substr(0, std::min<std::size_t>(bytes.size(), 4096))).size() > 0;
}

SvgInfo ReadSvgInfo(std::string_view markup) {
  SvgInfo info;
  std::string_view tag = RootTag(markup);
  info.width = Length(Attribute(tag, "width"));
  info.height = Length(Attribute(tag, "height"));
  // One unusable dimension replaces both: width="48" without a height, with viewBox "0 0 24 32",
  // gives 24×32. Without a four-number viewBox, the values stay as read.
  if (info.width <= 0 || info.height <= 0) {
    std::vector<float> box = Numbers(Attribute(tag, "viewBox"));
    if (box.size() == 4) {
      info.width = static_cast<int>(std::lround(box[2]));
      info.height = static_cast<int>(std::lround(box[3]));
    }
  }
  std::vector<float> b = Numbers(Attribute(tag, "data-border"));
  // Any count other than one or four leaves the border at zero.
  if (b.size() == 1) info.border = {b[0], b[0], b[0], b[0]};
  if (b.size() == 4) info.border = {b[0], b[1], b[2], b[3]};
  return info;
}

}  // namespace engine
