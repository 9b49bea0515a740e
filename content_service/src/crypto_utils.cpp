/*
 * Wraps OpenSSL's random generator, SHA-256 and constant-time comparison behind functions that
 * work on strings. Failures of the generator or the digest are thrown as runtime_error, so callers
 * never receive a partly filled result.
 */
#include "content_service/src/crypto_utils.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace content {
namespace {

void FillRandom(unsigned char* out, std::size_t n) {
  if (RAND_bytes(out, static_cast<int>(n)) != 1) throw std::runtime_error("no randomness available");
}

std::string Hex(const unsigned char* data, std::size_t n) {
  static const char digits[] = "0123456789abcdef";
  std::string s;
  s.reserve(n * 2);
  for (std::size_t i = 0; i < n; ++i) {
    // The high half goes first, so byte 0x3f becomes "3f" and small bytes keep their leading zero.
    s.push_back(digits[data[i] >> 4]);
    s.push_back(digits[data[i] & 0xf]);
  }
  return s;
}

}  // namespace

std::string RandomHex(std::size_t bytes) {
  std::vector<unsigned char> buf(bytes);
  FillRandom(buf.data(), buf.size());
  return Hex(buf.data(), buf.size());
}

std::string RandomDigits(std::size_t count) {
  std::string s;
  while (s.size() < count) {
    unsigned char b = 0;
    FillRandom(&b, 1);
    // Bytes 0 to 249 hold each last digit exactly 25 times; the values 250 to 255 would make 0 to
    // 5 more likely.
    if (b >= 250) continue;  // keep the digits uniform
    s.push_back(static_cast<char>('0' + b % 10));
  }
  return s;
}

std::string Sha256Hex(std::string_view text) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  if (EVP_Digest(text.data(), text.size(), md, &len, EVP_sha256(), nullptr) != 1)
    throw std::runtime_error("SHA-256 failed");
  return Hex(md, len);
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
  // CRYPTO_memcmp reads the same number of bytes from both sides, so the sizes must match first.
  if (a.size() != b.size()) return false;
  return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace content
