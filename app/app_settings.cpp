/*
 * Builds the settings in layers: the defaults in AppSettings, then the keys of the JSON file, then
 * the command line, each overriding the one before. LoadAppSettings drives this and checks the
 * channel and adjusts the slashes last, so those rules hold whichever layer a value came from.
 * Errors travel up as text, and the first one ends the load.
 */
#include "app/app_settings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "shell/config/project_config.h"

namespace wordtrail {
namespace {

using nlohmann::json;

// Copies a text setting when present; a value of the wrong type is an error.
bool ReadText(const json& doc, const char* key, std::string& out, std::string& error) {
  auto it = doc.find(key);
  // A missing key counts as success and leaves `out` untouched, which is how the defaults survive
  // a partial file.
  if (it == doc.end()) return true;
  if (!it->is_string()) {
    error = std::string("setting \"") + key + "\" must be a text";
    return false;
  }
  out = it->get<std::string>();
  return true;
}

// Reads into a local first, so `out` gains a value only on success. A key holding null is present
// but not text, so it is an error and not the same as leaving the key out.
bool ReadOptionalText(const json& doc, const char* key, std::optional<std::string>& out, std::string& error) {
  std::string value;
  if (doc.find(key) == doc.end()) return true;
  if (!ReadText(doc, key, value, error)) return false;
  out = value;
  return true;
}

bool ApplyFile(const std::string& path, AppSettings& s, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read settings file " + path;
    return false;
  }
  std::stringstream buffer;
  // An empty file gives an empty text here, which then fails as "not a JSON object".
  buffer << in.rdbuf();
  return ApplySettingsText(buffer.str(), path, s, error);
}

}  // namespace

bool ApplySettingsText(std::string_view text, const std::string& sourceName, AppSettings& s, std::string& error) {
  // The last argument turns exceptions off: broken JSON comes back as a discarded value, tested
  // below. Valid JSON that is not an object, such as `[]`, is refused too.
  json doc = json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = "settings file " + sourceName + " is not a JSON object";
    return false;
  }
  auto debug = doc.find("debug");
  if (debug != doc.end()) {
    if (!debug->is_boolean()) {
      error = "setting \"debug\" must be true or false";
      return false;
    }
    s.debug = debug->get<bool>();
  }
  // The chain stops at the first wrong type, when earlier keys are already stored in `s`. A caller
  // has to drop `s` on false, as LoadAppSettings does. Unknown keys are ignored.
  return ReadText(doc, "baseUrl", s.baseUrl, error) && ReadText(doc, "resourceUrl", s.resourceUrl, error) &&
         ReadText(doc, "placeholderMediaHost", s.placeholderMediaHost, error) &&
         ReadText(doc, "storeUrl", s.storeUrl, error) &&
         ReadText(doc, "statisticsAppKey", s.statisticsAppKey, error) &&
         ReadText(doc, "statisticsCollectorUrl", s.statisticsCollectorUrl, error) &&
         ReadOptionalText(doc, "channel", s.channel, error) &&
         ReadOptionalText(doc, "platform", s.platform, error) && ReadText(doc, "renderer", s.renderer, error);
}

SettingsResult LoadAppSettings(const std::optional<std::string>& file, const CommandLine& cl) {
  AppSettings s;
  std::string error;
  if (file && !ApplyFile(*file, s, error)) return {std::nullopt, error};
  if (cl.baseUrl) s.baseUrl = *cl.baseUrl;
  if (cl.resourceUrl) s.resourceUrl = *cl.resourceUrl;
  if (cl.channel) s.channel = *cl.channel;
  if (cl.platform) s.platform = *cl.platform;
  // The switch can only turn the log on; a file's `"debug": true` cannot be undone from the
  // command line.
  if (cl.debug) s.debug = true;
  // Checked after merging, so it covers both the file and `--channel`. An absent channel passes.
  if (s.channel && !Config::ParseChannelType(*s.channel)) return {std::nullopt, "unknown channel " + *s.channel};
  // Addresses are joined with paths that start with "/": keep exactly one slash.
  while (!s.baseUrl.empty() && s.baseUrl.back() == '/') s.baseUrl.pop_back();
  if (!s.resourceUrl.empty() && s.resourceUrl.back() != '/') s.resourceUrl += '/';
  return {s, ""};
}

}  // namespace wordtrail
