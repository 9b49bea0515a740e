#pragma once
// Named secrets (the sign-in token). The desktop uses libsecret when a Secret Service
// answers, else a file readable only by its owner. Secret values are never logged.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SecretStore {
 public:
  // Secret Service when reachable, else the 0600 file in `dataDir` (one warning line).
  static std::unique_ptr<SecretStore> Open(const std::filesystem::path& dataDir);
  // Always the 0600 file backend (tests, CI).
  static std::unique_ptr<SecretStore> OpenFile(const std::filesystem::path& dataDir);

  static SecretStore* Default();
  static void SetDefault(SecretStore* store);

  virtual ~SecretStore() = default;
  virtual std::optional<std::string> Get(std::string_view name) = 0;
  virtual bool Set(std::string_view name, std::string_view value) = 0;
  virtual bool Delete(std::string_view name) = 0;
};

}  // namespace engine
