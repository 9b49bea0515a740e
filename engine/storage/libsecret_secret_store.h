#pragma once
// Secrets in the desktop's Secret Service (GNOME Keyring, KWallet) through libsecret.
// Every call has a deadline, so a missing or stuck service can never hang a frame.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/storage/secret_store.h"

namespace engine {

class FileSecretStore;

class LibsecretSecretStore final : public SecretStore {
 public:
  // A store when a Secret Service answers within the deadline, else null with the
  // reason in `why`. Secrets are scoped to `dataDir`, so two data folders never share
  // a sign-in.
  static std::unique_ptr<LibsecretSecretStore> Connect(const std::filesystem::path& dataDir, std::string& why);

  ~LibsecretSecretStore() override;
  std::optional<std::string> Get(std::string_view name) override;
  bool Set(std::string_view name, std::string_view value) override;
  bool Delete(std::string_view name) override;

 private:
  LibsecretSecretStore(std::filesystem::path dataDir, std::string scope);
  FileSecretStore& Fallback();

  std::filesystem::path dataDir_;
  std::string scope_;
  // Used only for writes the service refused (locked keyring, time-out), so they are
  // not lost; reads look there too once it exists.
  std::unique_ptr<FileSecretStore> fallback_;
};

}  // namespace engine
