#pragma once

#include <string>
#include <string_view>

namespace engine {

/// In lower-case hexadecimal. MD5 notices casual edits; it does not keep out an attacker.
std::string Md5Hex(std::string_view bytes);

} // namespace engine
