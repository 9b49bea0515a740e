#pragma once
// Secrets in one JSON file readable only by its owner (mode 0600), for machines
// without a Secret Service. Every change rewrites the file atomically.
#include <filesystem>
#include <map>

#include "engine/storage/secret_store.h"

namespace engine {

class FileSecretStore final : public SecretStore {
 public:
  static constexpr const char* kFileName = "secrets.json";

  explicit FileSecretStore(std::filesystem::path dataDir);
  std::optional<std::string> Get(std::string_view name) override;
  bool Set(std::string_view name, std::string_view value) override;
  bool Delete(std::string_view name) override;

  const std::filesystem::path& file() const { return file_; }

 private:
  void FirstUse();
  bool Load();
  bool Store();

  std::filesystem::path file_;
  std::map<std::string, std::string, std::less<>> secrets_;
  bool warned_ = false;
  bool loaded_ = false;
};

}  // namespace engine
