#pragma once
// Randomness and hashing for tokens and one-time codes (OpenSSL).

#include <string>
#include <string_view>

namespace content {

// Lowercase hex of `bytes` bytes from the system's CSPRNG.
std::string RandomHex(std::size_t bytes);
// `count` decimal digits, uniform, from the CSPRNG.
std::string RandomDigits(std::size_t count);
// SHA-256 of the bytes as 64 lowercase hex digits.
std::string Sha256Hex(std::string_view text);
// Comparison whose time does not depend on where the texts differ.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

}  // namespace content
