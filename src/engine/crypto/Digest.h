#pragma once

#include <string>
#include <string_view>

namespace engine {

/// In lower-case hexadecimal. MD5 notices casual edits; it does not keep out an attacker.
std::string Md5Hex(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);

/// Bytes from the system's secure source, as twice as many lower-case digits. For identifiers and tickets.
std::string SecureRandomHex(int byteCount);

} // namespace engine
