#pragma once
// Typed access to the stored settings. Values are mirrored in `preferences`; every set
// is written through to the store and flushed at once. "TokenKey" lives in the secret
// store (never in the settings database, never in the log) behind the same calls.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "shell/prefs/prefs_value.h"

namespace engine {
class KeyValueStore;
class SecretStore;
}  // namespace engine

namespace ToolsPrefs {

class PrefsUtils {
 public:
  static inline std::map<std::string, PrefValue, std::less<>> preferences;

  // The stores to read and write; null (the default) means the engine's process-wide
  // stores, KeyValueStore::Default() and SecretStore::Default().
  static void UseStores(engine::KeyValueStore* store, engine::SecretStore* secrets);

  static void LoadAllPreferences();
  // A stored value replaces the default in the map; a missing one leaves the default
  // there without writing it.
  static void LoadPreference(const std::string& key, const PrefValue& defaultValue);

  // The map's value as a T (an int read as bool is value != 0); `defaultValue` when the
  // key is not in the map or holds another type.
  template <class T>
  static T GetPreference(std::string_view key, T defaultValue);
  static std::string GetPreference(std::string_view key, const char* defaultValue) {
    return GetPreference<std::string>(key, defaultValue);
  }

  template <class T>
  static void SetPreference(std::string_view key, T value);
  static void SetPreference(std::string_view key, const char* value) {
    SetPreference<std::string>(key, value);
  }

  static void DeletePreference(std::string_view key);
  static void DeleteAllPreferences();

  // A text read straight from the store, bypassing the map (the request layer reads
  // the token this way).
  static std::string ReadStoredString(std::string_view key, std::string_view defaultValue);

 private:
  static void Put(std::string_view key, PrefValue value);
};

template <class T>
T PrefsUtils::GetPreference(std::string_view key, T defaultValue) {
  auto it = preferences.find(key);
  if (it == preferences.end()) return defaultValue;
  const PrefValue& value = it->second;
  if constexpr (std::is_same_v<T, bool>) {
    if (const int* number = std::get_if<int>(&value)) return *number != 0;
  } else if constexpr (std::is_same_v<T, int>) {
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? 1 : 0;
  }
  if (const T* typed = std::get_if<T>(&value)) return *typed;
  return defaultValue;
}

template <class T>
void PrefsUtils::SetPreference(std::string_view key, T value) {
  static_assert(std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                    std::is_same_v<T, std::string>,
                "a setting is a bool, int, float or text");
  Put(key, PrefValue(std::move(value)));
}

}  // namespace ToolsPrefs
