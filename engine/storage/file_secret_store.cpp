/*
 * Stores named secrets as string values in one JSON object on disk, with a copy in memory. Get,
 * Set and Delete each warn on first use and then load the file before touching the map. Changes
 * are made in memory first and written out whole by Store; if that fails, the map is put back so
 * that it still matches the file.
 */
#include "engine/storage/file_secret_store.h"

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"

namespace engine {

FileSecretStore::FileSecretStore(std::filesystem::path dataDir) : file_(std::move(dataDir) / kFileName) {}

void FileSecretStore::FirstUse() {
  if (warned_) return;
  warned_ = true;
  Log::Warning("secrets: no Secret Service available; keeping secrets in " + file_.string() +
               " (readable only by this user)");
}

// Loads once. A missing file counts as an empty store, but one that exists and cannot be read
// returns false and leaves loaded_ unset, so the next call tries again. That refusal also keeps
// Set from overwriting secrets it never read.
bool FileSecretStore::Load() {
  if (loaded_) return true;
  std::string bytes;
  if (!ReadWholeFile(file_, bytes)) {
    std::error_code ec;
    if (std::filesystem::exists(file_, ec)) {
      Log::Error("secrets: cannot read " + file_.string());
      return false;
    }
    loaded_ = true;  // nothing stored yet
    return true;
  }
  struct stat info {};
  // Tests every group and other permission bit: 0640 & 077 is 040, so group read alone triggers
  // this.
  if (::stat(file_.c_str(), &info) == 0 && (info.st_mode & 077) != 0) {
    ::chmod(file_.c_str(), 0600);
    Log::Warning("secrets: " + file_.string() + " was readable by others; access narrowed to its owner");
  }
  // Parse errors quote the input, so their text must not reach the log.
  auto doc = nlohmann::json::parse(bytes, nullptr, false);
  // With exceptions off, a parse failure yields a discarded value, which is not an object and so
  // reaches the else branch.
  if (doc.is_object()) {
    for (auto& [name, value] : doc.items()) {
      if (value.is_string()) secrets_[name] = value.get<std::string>();
    }
  } else {
    Log::Error("secrets: " + file_.string() + " is damaged; its secrets are dropped");
  }
  loaded_ = true;
  return true;
}

bool FileSecretStore::Store() {
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [name, value] : secrets_) doc[name] = value;
  std::string error;
  // The replace handler substitutes U+FFFD for invalid UTF-8, where the default handler would
  // throw.
  if (!WriteFileAtomically(file_, doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), 0600,
                           &error)) {
    Log::Error("secrets: " + error);
    return false;
  }
  return true;
}

std::optional<std::string> FileSecretStore::Get(std::string_view name) {
  FirstUse();
  if (!Load()) return std::nullopt;
  auto it = secrets_.find(name);
  if (it == secrets_.end()) return std::nullopt;
  return it->second;
}

bool FileSecretStore::Set(std::string_view name, std::string_view value) {
  FirstUse();
  if (!Load()) return false;
  auto previous = secrets_.find(name);
  // Stays empty for a new name, which tells the rollback below to erase the entry rather than
  // restore a value.
  std::optional<std::string> old;
  if (previous != secrets_.end()) old = previous->second;
  secrets_[std::string(name)] = std::string(value);
  if (Store()) return true;
  if (old) secrets_[std::string(name)] = *old; else secrets_.erase(std::string(name));
  return false;
}

bool FileSecretStore::Delete(std::string_view name) {
  FirstUse();
  if (!Load()) return false;
  auto it = secrets_.find(name);
  // Deleting an unknown name succeeds without writing the file.
  if (it == secrets_.end()) return true;
  // Copied before erase destroys it, so a failed write can put it back.
  std::string old = it->second;
  secrets_.erase(it);
  if (Store()) return true;
  secrets_[std::string(name)] = old;
  return false;
}

}  // namespace engine
