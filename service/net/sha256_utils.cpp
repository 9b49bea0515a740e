#include "service/net/sha256_utils.h"

#include <openssl/evp.h>

#include <array>
#include <memory>
#include <stdexcept>

#include "engine/core/shared_library.h"

namespace Tools {
namespace {

// libcrypto is opened with the first hash (the first cached download), not at start:
// loading and relocating it was 3.4 MiB of the splash's first frame.
struct Crypto {
  engine::SharedLibrary library{"libcrypto.so.3"};
  decltype(&::EVP_MD_CTX_new) ctx_new = nullptr;
  decltype(&::EVP_MD_CTX_free) ctx_free = nullptr;
  decltype(&::EVP_sha256) sha256 = nullptr;
  decltype(&::EVP_DigestInit_ex) init = nullptr;
  decltype(&::EVP_DigestUpdate) update = nullptr;
  decltype(&::EVP_DigestFinal_ex) final = nullptr;
  bool ok = false;

  Crypto() {
    engine::SharedLibrary& l = library;
    ok = l.Bind(ctx_new, "EVP_MD_CTX_new") && l.Bind(ctx_free, "EVP_MD_CTX_free") && l.Bind(sha256, "EVP_sha256") &&
         l.Bind(init, "EVP_DigestInit_ex") && l.Bind(update, "EVP_DigestUpdate") && l.Bind(final, "EVP_DigestFinal_ex");
  }
};

const Crypto& Library() {
  static const Crypto crypto;
  return crypto;
}

}  // namespace

std::string SHA256Utils::ComputeSHA256Hash(std::string_view text) {
  const Crypto& c = Library();
  // A cache name must never be guessed: without libcrypto there is none.
  if (!c.ok) throw std::runtime_error("SHA-256 is unavailable: " + c.library.error());
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(c.ctx_new(), c.ctx_free);
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (!context || c.init(context.get(), c.sha256(), nullptr) != 1 ||
      c.update(context.get(), text.data(), text.size()) != 1 || c.final(context.get(), digest.data(), &length) != 1) {
    // Only an out-of-memory libcrypto gets here.
    throw std::runtime_error("SHA-256 is unavailable");
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    hex.push_back(kHex[digest[i] >> 4]);
    hex.push_back(kHex[digest[i] & 0x0f]);
  }
  return hex;
}

}  // namespace Tools
