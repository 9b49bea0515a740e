#pragma once
// Where users are sent for a newer version on iPhone. A setting: the app overrides it
// from its settings file.
#include <string>

namespace Config {

struct StoreConfig {
  static inline std::string StorePageUrl = "https://apps.apple.com/app/id0000000000";
};

}  // namespace Config
