/*
 * Hashes text through OpenSSL's EVP interface and spells the digest in hexadecimal. The result
 * names cache files, so another algorithm or digit case would make files already on the device
 * unfindable.
 */
#include "service/net/sha256_utils.h"

#include <openssl/evp.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace Tools {

std::string SHA256Utils::ComputeSHA256Hash(std::string_view text) {
  // The smart pointer frees the context on the throwing path too.
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  // Short-circuiting keeps the required order of init, update and final; the last call sets
  // `length` to 32.
  if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1 ||
      EVP_DigestUpdate(context.get(), text.data(), text.size()) != 1 ||
      EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1) {
    // Only an out-of-memory libcrypto gets here; a cache name must never be guessed.
    throw std::runtime_error("SHA-256 is unavailable");
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(length * 2);
  // Two digits per byte, high half first: 0x0a becomes "0a", so leading zeros are kept and the
  // length stays fixed.
  for (unsigned int i = 0; i < length; ++i) {
    hex.push_back(kHex[digest[i] >> 4]);
    hex.push_back(kHex[digest[i] & 0x0f]);
  }
  return hex;
}

}  // namespace Tools
