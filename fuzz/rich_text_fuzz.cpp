// The markup of on-screen texts. Every span has a usable size and no markup-free text
// is changed by the parser.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/render/rich_text.h"
#include "engine/render/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto spans = engine::ParseRichText(text);
  for (const engine::TextSpan& span : spans) {
    if (span.size && !(std::isfinite(*span.size) && *span.size > 0)) std::abort();
    if (span.text.empty()) std::abort();
  }
  if (text.find('<') == std::string_view::npos && !text.empty()) {
    if (spans.size() != 1 || spans[0].text != engine::utf8::Decode(text)) std::abort();
  }
  engine::ParseColor(text);
  return 0;
}
