/*
 * Keeps the settings in the preferences map and carries changes through to the stores. Loading
 * fills the map from the PrefsInit table, with a default wherever no value can be read. Put and
 * the delete methods change the map first and the store second, so when the store fails, the error
 * is logged and the map still holds the change. The token takes its own path through the secret
 * store and the log's masking.
 */
#include "shell/prefs/prefs_utils.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/secret_store.h"
#include "shell/log/log_manager.h"
#include "shell/prefs/prefs_init.h"
#include "shell/prefs/prefs_key.h"

namespace ToolsPrefs {
namespace {

// Null means the engine's default store, looked up on each call. Bound stores are not owned or
// freed here, so they must outlive their use.
engine::KeyValueStore* boundStore = nullptr;
engine::SecretStore* boundSecrets = nullptr;

engine::KeyValueStore* Store() { return boundStore ? boundStore : engine::KeyValueStore::Default(); }
engine::SecretStore* Secrets() { return boundSecrets ? boundSecrets : engine::SecretStore::Default(); }

// Each method that reads or writes a single key asks this first, which keeps the token out of the
// key-value store.
bool IsSecret(std::string_view key) { return key == PrefsKey::TokenKey; }

// The log masks the token wherever it would appear.
void RememberSecret(std::string_view key, const std::string& value) { Tools::LogManager::SetSecret(key, value); }

void ReportStoreFailure(std::string_view action, std::string_view key, const char* reason) {
  engine::Log::Error(std::string("settings: cannot ") + std::string(action) + " \"" + std::string(key) +
                     "\": " + reason);
}

void WriteSecret(std::string_view key, const std::string& value) {
  engine::SecretStore* secrets = Secrets();
  if (!secrets) return ReportStoreFailure("store", key, "no secret store is open");
  // An empty value is stored as no entry at all. Delete returning false still counts as success if
  // Get then finds nothing, so only an entry that remains is reported.
  bool ok = value.empty() ? secrets->Delete(key) || !secrets->Get(key) : secrets->Set(key, value);
  if (!ok) ReportStoreFailure("store", key, "the secret store refused it");
}

void WriteValue(engine::KeyValueStore& store, std::string_view key, const PrefValue& value) {
  // The type held in the variant picks the setter. A bool is stored as the int 1 or 0, and
  // LoadPreference turns it back with a test against 0.
  std::visit(
      [&](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, bool>) {
          store.SetInt(key, v ? 1 : 0);
        } else if constexpr (std::is_same_v<V, int>) {
          store.SetInt(key, v);
        } else if constexpr (std::is_same_v<V, float>) {
          store.SetFloat(key, v);
        } else {
          store.SetString(key, v);
        }
      },
      value);
}

}  // namespace

// Affects later calls only: values already in the map stay until they are loaded again. Null for
// either store goes back to the default one.
void PrefsUtils::UseStores(engine::KeyValueStore* store, engine::SecretStore* secrets) {
  boundStore = store;
  boundSecrets = secrets;
}

void PrefsUtils::LoadAllPreferences() {
  for (const auto& [key, defaultValue] : PrefsInit::GetPreferencesInitData()) LoadPreference(key, defaultValue);
}

void PrefsUtils::LoadPreference(const std::string& key, const PrefValue& defaultValue) {
  try {
    if (IsSecret(key)) {
      engine::SecretStore* secrets = Secrets();
      auto stored = secrets ? secrets->Get(key) : std::nullopt;
      // A default that is not text also wins over the stored secret, since the secret can only be
      // loaded as a string.
      if (!stored || !std::holds_alternative<std::string>(defaultValue)) {
        preferences.insert_or_assign(key, defaultValue);
        return;
      }
      // Comes before the move below, which takes the text out of stored.
      RememberSecret(key, *stored);
      preferences.insert_or_assign(key, std::move(*stored));
      return;
    }
    engine::KeyValueStore* store = Store();
    // The default goes into the map but is not written to the store, so a new default in PrefsInit
    // still reaches a setting that was never saved.
    if (!store || !store->HasKey(key)) {
      preferences.insert_or_assign(key, defaultValue);
      return;
    }
    // The type of the default, not of the saved data, picks the getter. For a default of true, a
    // saved 0 loads as false and any other number as true.
    std::visit(
        [&](const auto& fallback) {
          using V = std::decay_t<decltype(fallback)>;
          if constexpr (std::is_same_v<V, bool>) {
            preferences.insert_or_assign(key, store->GetInt(key, fallback ? 1 : 0) != 0);
          } else if constexpr (std::is_same_v<V, int>) {
            preferences.insert_or_assign(key, store->GetInt(key, fallback));
          } else if constexpr (std::is_same_v<V, float>) {
            preferences.insert_or_assign(key, store->GetFloat(key, fallback));
          } else {
            preferences.insert_or_assign(key, store->GetString(key, fallback));
          }
        },
        defaultValue);
  } catch (const std::exception& e) {
    ReportStoreFailure("read", key, e.what());
    // A store that throws still leaves an entry for the key, and LoadAllPreferences goes on with
    // the next one.
    preferences.insert_or_assign(key, defaultValue);
  }
}

void PrefsUtils::Put(std::string_view key, PrefValue value) {
  auto it = preferences.find(key);
  if (it == preferences.end()) {
    it = preferences.emplace(std::string(key), std::move(value)).first;
  } else {
    it->second = std::move(value);
  }
  // The parameter has been moved from by now, so the store is written from the map's entry.
  const PrefValue& stored = it->second;
  try {
    if (IsSecret(key)) {
      const std::string* text = std::get_if<std::string>(&stored);
      // A value that is not text becomes an empty token, which WriteSecret treats as a deletion.
      const std::string token = text ? *text : std::string();
      RememberSecret(key, token);
      WriteSecret(key, token);
      return;
    }
    engine::KeyValueStore* store = Store();
    if (!store) return ReportStoreFailure("store", key, "no settings store is open");
    WriteValue(*store, key, stored);
    store->Save();
  } catch (const std::exception& e) {
    ReportStoreFailure("store", key, e.what());
  }
}

void PrefsUtils::DeletePreference(std::string_view key) {
  // The entry is removed, not reset to its default; loading the preferences again brings the
  // default back.
  if (auto it = preferences.find(key); it != preferences.end()) preferences.erase(it);
  try {
    if (IsSecret(key)) {
      RememberSecret(key, "");
      if (engine::SecretStore* secrets = Secrets()) secrets->Delete(key);
      return;
    }
    if (engine::KeyValueStore* store = Store()) {
      store->DeleteKey(key);
      store->Save();
    }
  } catch (const std::exception& e) {
    ReportStoreFailure("delete", key, e.what());
  }
}

void PrefsUtils::DeleteAllPreferences() {
  preferences.clear();
  try {
    // The token lives outside the key-value store, so DeleteAll below would not reach it. Its mask
    // and its secret are cleared separately.
    RememberSecret(PrefsKey::TokenKey, "");
    if (engine::SecretStore* secrets = Secrets()) secrets->Delete(PrefsKey::TokenKey);
    if (engine::KeyValueStore* store = Store()) {
      store->DeleteAll();
      store->Save();
    }
  } catch (const std::exception& e) {
    ReportStoreFailure("delete", "all settings", e.what());
  }
}

// Reads the store directly and leaves the map as it is. With no store open, or after an exception,
// the caller gets defaultValue, not the default from PrefsInit.
std::string PrefsUtils::ReadStoredString(std::string_view key, std::string_view defaultValue) {
  try {
    if (IsSecret(key)) {
      engine::SecretStore* secrets = Secrets();
      auto stored = secrets ? secrets->Get(key) : std::nullopt;
      return stored ? *stored : std::string(defaultValue);
    }
    engine::KeyValueStore* store = Store();
    return store ? store->GetString(key, defaultValue) : std::string(defaultValue);
  } catch (const std::exception& e) {
    ReportStoreFailure("read", key, e.what());
    return std::string(defaultValue);
  }
}

}  // namespace ToolsPrefs
