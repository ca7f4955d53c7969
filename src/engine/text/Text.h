#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Plain operations on UTF-8 text. None depends on the locale.

namespace engine {

std::string_view Trim(std::string_view text);
/// Keeps empty pieces: n separators give n + 1 pieces.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string Replace(std::string_view text, std::string_view what, std::string_view with);

/// The whole text, apart from blanks around it, must be the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
/// The pieces that are whole numbers, in order; the others are skipped.
std::vector<int> ParseInts(std::string_view text, char separator);

/// A byte that is no part of a valid sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

} // namespace engine
