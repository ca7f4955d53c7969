/*
 * Turns a number written with a decimal point and commas into the form a language uses.
 * ShownNumber writes the value first, then LocalNumber exchanges the marks.
 */
#include "data/text/ShownNumber.h"

namespace game::KroString {
namespace {

struct Marks {
    std::string_view decimal, thousands;
};

Marks MarksOf(eLocalize language) {
    switch (language) {
        case eLocalize::DEU:
        case eLocalize::ESP:
        case eLocalize::PRT:
        case eLocalize::TUR:
        case eLocalize::IDN: return {",", "."};
        // A no-break space, so that a long figure never wraps in the middle.
        case eLocalize::FRA:
        case eLocalize::RUS: return {",", "\u00A0"};
        default: return {".", ","};
    }
}

} // namespace

std::string LocalNumber(std::string_view written, eLocalize language) {
    const Marks marks = MarksOf(language);
    std::string shown;
    // The no-break space takes two bytes, so the text can grow: "1,234,567" goes from 9 bytes to
    // 11.
    shown.reserve(written.size() + written.size() / 3);
    // A single pass keeps the two marks from being exchanged twice.
    for (const char c : written) {
        if (c == '.') {
            shown += marks.decimal;
        } else if (c == ',') {
            shown += marks.thousands;
        } else {
            shown += c;
        }
    }
    return shown;
}

std::string ShownNumber(engine::FormatArg value, std::string_view style) {
    return LocalNumber(value.Write(style), _Localize());
}

} // namespace game::KroString
