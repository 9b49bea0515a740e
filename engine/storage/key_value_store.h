#pragma once
// Typed persistent key-value settings (int, float, text) on SQLite.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class KeyValueStore {
 public:
  // Opens or creates the store in `file`. A corrupt or unreadable database is moved
  // aside, a fresh one is made and one log line says so; opening never fails for that.
  static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& file);

  // The process-wide store the app uses (opened by the app at start-up).
  static KeyValueStore* Default();
  static void SetDefault(KeyValueStore* store);

  virtual ~KeyValueStore() = default;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Committed when it returns (survives a crash of the app); the frame's saves reach the
  // disk together at the end of the frame, and at the latest when the store closes.
  virtual void Save() = 0;
};

}  // namespace engine
