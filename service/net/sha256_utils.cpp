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
  decltype(&::EVP_MD_CTX_new) ctx_new;
  decltype(&::EVP_MD_CTX_free) ctx_free;
  decltype(&::EVP_sha256) sha256;
  decltype(&::EVP_DigestInit_ex) init;
  decltype(&::EVP_DigestUpdate) update;
  decltype(&::EVP_DigestFinal_ex) final;
};

const engine::BoundLibrary<Crypto>& Library() {
  static const engine::BoundLibrary<Crypto> crypto("libcrypto.so.3", [](engine::SharedLibrary& l, Crypto& c) {
    return l.Bind(c.ctx_new, "EVP_MD_CTX_new") && l.Bind(c.ctx_free, "EVP_MD_CTX_free") &&
           l.Bind(c.sha256, "EVP_sha256") && l.Bind(c.init, "EVP_DigestInit_ex") &&
           l.Bind(c.update, "EVP_DigestUpdate") && l.Bind(c.final, "EVP_DigestFinal_ex");
  });
  return crypto;
}

}  // namespace

std::string SHA256Utils::ComputeSHA256Hash(std::string_view text) {
  const Crypto* c = Library().api();
  // A cache name must never be guessed: without libcrypto there is none.
  if (!c) throw std::runtime_error("SHA-256 is unavailable: " + Library().error());
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(c->ctx_new(), c->ctx_free);
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (!context || c->init(context.get(), c->sha256(), nullptr) != 1 ||
      c->update(context.get(), text.data(), text.size()) != 1 || c->final(context.get(), digest.data(), &length) != 1) {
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
