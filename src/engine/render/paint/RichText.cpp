/*
 * Splits markup into plain characters and a colour for each, keeping a stack of open tags so that
 * a closing tag brings back the colour around it.
 */
#include "engine/render/paint/RichText.h"

#include <charconv>

#include "engine/text/Text.h"

namespace engine {
namespace {

constexpr std::string_view kOpen = "<color=#", kClose = "</color>";

/// Takes an opening tag from the front of `markup`, if one is there.
std::optional<Color> TakeOpeningTag(std::string_view& markup) {
    if (!markup.starts_with(kOpen)) return std::nullopt;
    uint32_t bits = 0;
    const char* digits = markup.data() + kOpen.size();
    const char* end = std::from_chars(digits, markup.end(), bits, 16).ptr;
    const bool hasAlpha = end - digits == 8;
    // On failure `markup` is left as it was, so the caller takes the bracket as text. Eight digits
    // carry alpha last: ff000080 is red at 128/255.
    if ((end - digits != 6 && !hasAlpha) || end == markup.end() || *end != '>') return std::nullopt;
    markup = {end + 1, markup.end()};
    return hasAlpha ? Color::FromHex(bits >> 8).WithAlpha((bits & 255) / 255.0f) : Color::FromHex(bits);
}

} // namespace

RichText::RichText(std::string_view markup) {
    std::vector<Color> open;
    while (!markup.empty()) {
        if (const auto color = TakeOpeningTag(markup)) {
            open.push_back(*color);
        } else if (markup.starts_with(kClose)) {
            if (!open.empty()) open.pop_back();
            markup.remove_prefix(kClose.size());
        } else {
            // The search skips the first character, so a '<' that begins no tag is consumed as
            // text and the loop moves on.
            const std::string_view plain = markup.substr(0, markup.find('<', 1));
            characters += DecodeUtf8(plain);
            colors.resize(characters.size(), open.empty() ? std::nullopt : std::optional(open.back()));
            markup.remove_prefix(plain.size());
        }
    }
}

} // namespace engine
