#include "data/text/Spacing.h"

#include <string>

namespace game::KroString {
namespace {

constexpr std::string_view kNoBreakSpace = "\u00a0", kNarrowNoBreakSpace = "\u202f";

/// The text without its "<color=...>" and "</color>" tags.
std::string WithoutTags(std::string_view text) {
    std::string plain;
    for (size_t at = 0; at < text.size();) {
        if (text.substr(at).starts_with("<color=") || text.substr(at).starts_with("</color>")) {
            const size_t end = text.find('>', at);
            if (end == text.npos) break;
            at = end + 1;
        } else {
            plain += text[at++];
        }
    }
    return plain;
}

/// Whether the character that ends `before` is a letter or a digit of a language that spaces its words: ASCII, or two
/// bytes in UTF-8 from U+00C0 on (accented Latin and Cyrillic; below it are signs and the no-break space). Thai and the
/// languages of East Asia take three.
bool EndsInSpacedLetter(std::string_view before) {
    if (before.empty()) return false;
    const auto last = static_cast<unsigned char>(before.back());
    if (last < 0x80) return std::isalnum(last) != 0;
    if (before.size() < 2) return false;
    const auto lead = static_cast<unsigned char>(before[before.size() - 2]);
    return (lead & 0xe0) == 0xc0 && lead >= 0xc3;
}

bool EndsInSpace(std::string_view before) {
    return before.ends_with(' ') || before.ends_with(kNoBreakSpace) || before.ends_with(kNarrowNoBreakSpace);
}

} // namespace

std::string_view SpacingFault(eLocalize language, std::string_view text) {
    const std::string plain = WithoutTags(text);
    const bool french = language == eLocalize::FRA;
    for (size_t at = 0; at < plain.size(); ++at) {
        const std::string_view before = std::string_view(plain).substr(0, at);
        const char mark = plain[at];
        if (mark == '(' && EndsInSpacedLetter(before)) return "has no space before a \"(\"";
        if (french && std::string_view(":;!?").find(mark) != std::string_view::npos) {
            if (before.ends_with(' ')) return "has a plain space where French puts a no-break one";
            // A digit before a colon is a time of day.
            if (EndsInSpacedLetter(before) && !std::isdigit(static_cast<unsigned char>(before.back())))
                return "has no no-break space where French puts one";
        }
        if (!french && mark == ':' && EndsInSpace(before)) return "has a space before a colon";
    }
    return {};
}

} // namespace game::KroString
