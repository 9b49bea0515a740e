// The settings file: any text is either applied or refused with a reason.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/app_settings.h"
#include "shell/config/project_config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  wordtrail::AppSettings settings;
  std::string error;
  const bool applied = wordtrail::ApplySettingsText(std::string_view(reinterpret_cast<const char*>(data), size),
                                                    "settings.json", settings, error);
  if (applied == !error.empty()) std::abort();
  if (applied && settings.channel) Config::ParseChannelType(*settings.channel);
  return 0;
}
