#pragma once

#include <string>
#include <string_view>

namespace engine {

/// In lower-case hexadecimal. MD5 notices casual edits; it does not keep out an attacker.
std::string Md5Hex(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);
/// The HMAC of `bytes` under `key`, with SHA-256.
std::string HmacSha256Hex(std::string_view key, std::string_view bytes);
/// Whether the two are the same, in a time that does not tell where they differ.
bool EqualSecrets(std::string_view a, std::string_view b);

/// Bytes from the system's secure source, as twice as many lower-case digits. For identifiers and tickets.
std::string SecureRandomHex(int byteCount);

} // namespace engine
