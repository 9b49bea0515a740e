// Automation scripts: any text either parses into commands or names its first bad line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/testing/script_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto parsed = engine::testing::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size));
  if (parsed.ok != parsed.error.empty()) std::abort();
  if (!parsed.ok && (parsed.errorLine < 1 || !parsed.commands.empty())) std::abort();
  for (const auto& command : parsed.commands)
    for (const auto& arg : command.args)
      if (arg.index < 0 || arg.index > 1000000) std::abort();
  return 0;
}
