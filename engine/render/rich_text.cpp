/*
 * Splits marked-up text into styled spans of decoded characters. ParseRichText scans from left to
 * right, gathering literal bytes in `pending`; a valid start tag first flushes them under the
 * style in force, then saves that style on the stack and changes it. A matching end tag flushes
 * and puts the saved style back. ParseColor supplies the values for color tags.
 */
#include "engine/render/rich_text.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/render/utf8.h"

namespace engine {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

enum class TagKind { Size, Color, Bold };

struct Style {
  std::optional<float> size;
  std::optional<Rgba> color;
  bool bold = false;
};

struct OpenTag {
  TagKind kind;
  Style before;
};

}  // namespace

std::optional<Rgba> ParseColor(std::string_view text) {
  static const std::pair<std::string_view, Rgba> kNames[] = {
      {"black", {0, 0, 0, 255}},     {"white", {255, 255, 255, 255}}, {"red", {255, 0, 0, 255}},
      {"green", {0, 128, 0, 255}},   {"blue", {0, 0, 255, 255}},      {"yellow", {255, 255, 0, 255}},
      {"orange", {255, 165, 0, 255}}, {"grey", {128, 128, 128, 255}}, {"gray", {128, 128, 128, 255}}};
  if (!text.empty() && text[0] == '#') {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    std::uint8_t c[4] = {0, 0, 0, 255};
    // Each pass reads one pair of digits after the '#', so k is 0, 2, 4 and, for nine characters,
    // 6. "#FF8000" fills 255, 128, 0 and leaves the alpha at its preset 255.
    for (std::size_t k = 0; k + 1 < text.size(); k += 2) {
      int hi = HexDigit(text[k + 1]), lo = HexDigit(text[k + 2]);
      if (hi < 0 || lo < 0) return std::nullopt;
      c[k / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return Rgba{c[0], c[1], c[2], c[3]};
  }
  for (const auto& [name, color] : kNames) {
    if (name == text) return color;
  }
  return std::nullopt;
}

std::vector<TextSpan> ParseRichText(std::string_view text) {
  std::vector<TextSpan> spans;
  std::vector<OpenTag> open;
  Style style;
  std::string pending;
  // Must run before `style` changes, since the span takes the current style. Neighbours with equal
  // style are merged: "a<b></b>c" yields the single span "ac".
  auto flush = [&] {
    if (pending.empty()) return;
    TextSpan span{utf8::Decode(pending), style.size, style.color, style.bold};
    if (!spans.empty() && spans.back().size == span.size && spans.back().color == span.color &&
        spans.back().bold == span.bold) {
      spans.back().text += span.text;
    } else {
      spans.push_back(std::move(span));
    }
    pending.clear();
  };
  // Searches from the innermost tag outwards. In "<b><size=20>x</b>" the end tag restores the
  // style from before <b>, so the size goes too.
  auto close = [&](TagKind kind) {
    // Closing a tag also closes any tags opened inside it that were left open.
    for (std::size_t k = open.size(); k-- > 0;) {
      if (open[k].kind != kind) continue;
      flush();
      style = open[k].before;
      open.resize(k);
      return true;
    }
    return false;
  };

  for (std::size_t i = 0; i < text.size();) {
    if (text[i] != '<') {
      pending.push_back(text[i++]);
      continue;
    }
    std::size_t end = text.find('>', i);
    if (end == std::string_view::npos) {
      pending.append(text.substr(i));
      break;
    }
    std::string_view tag = text.substr(i + 1, end - i - 1);
    bool handled = false;
    if (tag == "b") {
      flush();
      open.push_back({TagKind::Bold, style});
      style.bold = true;
      handled = true;
    } else if (tag.starts_with("size=")) {
      std::string_view value = tag.substr(5);
      float size = 0;
      auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
      // The whole value has to be a number, so "12px" stays as text. from_chars also accepts "inf"
      // and "nan", which isfinite turns away.
      if (ec == std::errc() && ptr == value.data() + value.size() && std::isfinite(size) && size > 0) {
        flush();
        open.push_back({TagKind::Size, style});
        style.size = size;
        handled = true;
      }
    } else if (tag.starts_with("color=")) {
      std::string_view value = tag.substr(6);
      if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
      if (std::optional<Rgba> color = ParseColor(value)) {
        flush();
        open.push_back({TagKind::Color, style});
        style.color = color;
        handled = true;
      }
    } else if (tag == "/b" || tag == "/size" || tag == "/color") {
      TagKind kind = tag == "/b" ? TagKind::Bold : tag == "/size" ? TagKind::Size : TagKind::Color;
      close(kind);
      handled = true;  // an unmatched end tag is dropped
    }
    if (handled) {
      i = end + 1;
    } else {
      // Only the '<' is taken as text and the scan resumes right behind it, so a real tag inside
      // the rejected stretch is still found: "<x<b>" gives "<x" and then opens bold.
      pending.push_back(text[i++]);
    }
  }
  flush();
  return spans;
}

}  // namespace engine
