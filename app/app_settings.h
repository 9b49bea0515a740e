#pragma once
// Settings that differ between builds and deployments (service addresses, store link,
// statistics key, channel, debug log), read from a JSON settings file and overridden
// by the command line.
#include <optional>
#include <string>
#include <string_view>

#include "app/command_line.h"

namespace wordtrail {

struct AppSettings {
  std::string baseUrl = "http://127.0.0.1:8765";
  std::string resourceUrl = "http://127.0.0.1:8765/data/";
  std::string placeholderMediaHost = "http://127.0.0.1:8765/placeholder";
  std::string storeUrl = "https://apps.apple.com/app/id0000000000";
  std::string statisticsAppKey = "wordtrail-desktop";
  std::string statisticsCollectorUrl;  // empty: events stay in the local log
  std::optional<std::string> channel;  // absent: the build's channel
  std::optional<std::string> platform; // absent: the real platform
  bool debug = false;
  std::string renderer;                // "", "software" or "accelerated"
};

struct SettingsResult {
  std::optional<AppSettings> settings;
  std::string error;  // why the file could not be used
};

// Applies the keys of a settings file's text over `settings`. False, with `error` set,
// when the text is not a JSON object or a key has the wrong type; `sourceName` names
// the file in that message.
bool ApplySettingsText(std::string_view text, const std::string& sourceName, AppSettings& settings,
                       std::string& error);

// Reads `file` (absent: defaults only), then applies the command line's overrides.
SettingsResult LoadAppSettings(const std::optional<std::string>& file, const CommandLine& commandLine);

}  // namespace wordtrail
