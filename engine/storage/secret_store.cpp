/*
 * Chooses where named secrets live: Open tries the Secret Service and, if Connect returns null,
 * logs the reason and uses the file store. The default store is a bare pointer, so whoever sets it
 * keeps ownership.
 */
#include "engine/storage/secret_store.h"

#include "engine/core/log.h"
#include "engine/storage/file_secret_store.h"
#include "engine/storage/libsecret_secret_store.h"

namespace engine {
namespace {
SecretStore* g_default = nullptr;
}

std::unique_ptr<SecretStore> SecretStore::Open(const std::filesystem::path& dataDir) {
  std::string why;
  if (auto service = LibsecretSecretStore::Connect(dataDir, why)) return service;
  Log::Info("secrets: Secret Service not reachable (" + why + ")");
  return OpenFile(dataDir);
}

std::unique_ptr<SecretStore> SecretStore::OpenFile(const std::filesystem::path& dataDir) {
  return std::make_unique<FileSecretStore>(dataDir);
}

SecretStore* SecretStore::Default() { return g_default; }
void SecretStore::SetDefault(SecretStore* store) { g_default = store; }

}  // namespace engine
