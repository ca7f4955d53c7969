/*
 * Trims, splits, replaces and parses text, and converts between UTF-8 and code points. The number
 * readers share `Parse` and report failure as an empty optional. `Trim` and `Split` return views
 * into the caller's text, which must outlive them.
 */
#include "engine/text/Text.h"

#include <bit>
#include <charconv>

namespace engine {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // `from_chars` accepts a minus but no plus. "+-5" keeps its plus and so fails, instead of
    // reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // Stopping early, as in "12a", or a value out of range gives nothing.
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

} // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlank = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlank);
    return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(kBlank) + 1 - first);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    // The remainder is added even when empty, so the result has at least one piece and callers may
    // read the first unchecked.
    pieces.push_back(text);
    return pieces;
}

std::string Replace(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    // The search goes on behind each match, so inserted text is not searched again. An empty
    // `what` would match forever without advancing, so it leaves the text unchanged.
    for (size_t at; !what.empty() && (at = text.find(what)) != text.npos; text.remove_prefix(at + what.size())) {
        result.append(text.substr(0, at)).append(with);
    }
    return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::vector<int> ParseInts(std::string_view text, char separator) {
    std::vector<int> numbers;
    for (const std::string_view piece : Split(text, separator)) {
        if (const auto number = ParseInt(piece)) numbers.push_back(*number);
    }
    return numbers;
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return Parse<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const auto value = Parse<float>(text);
    // `from_chars` also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xfffd, kLast = 0x10ffff;
    std::u32string result;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text[0]);
        // The leading one bits give the sequence's length: 0xE2 has three, so the mask keeps its
        // low four bits, and E2 82 AC decodes to 0x20AC.
        const size_t length = lead < 0x80 ? 1 : std::countl_one(lead);
        bool valid = lead < 0x80 || (length >= 2 && length <= 4 && length <= text.size());
        char32_t code = lead < 0x80 ? lead : lead & (0x7f >> length);
        for (size_t i = 1; valid && i < length; ++i) {
            valid = (text[i] & 0xc0) == 0x80;
            code = code << 6 | (text[i] & 0x3f);
        }
        result += valid && code <= kLast ? code : kReplacement;
        // After a bad sequence only one byte is skipped, so a valid character right behind it is
        // still found.
        text.remove_prefix(valid ? length : 1);
    }
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t code : text) {
        const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        // The shifted 0xff80 supplies the length bits, and the cast keeps the low byte. For 0x20AC
        // `trailing` is 2, giving 0xE0 | 0x02 = 0xE2.
        result += static_cast<char>(trailing == 0 ? code : 0xff80 >> trailing | code >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i) result += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
    }
    return result;
}

} // namespace engine
