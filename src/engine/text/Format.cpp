/*
 * Turns numbers and texts into the strings a player reads. `FormatList` walks a pattern and passes
 * each filled slot to `FormatArg::Write`, which sends numbers on to `WriteNumber`; there the
 * style's letter picks the form and the `Fixed` overloads do the rounding.
 */
#include "engine/text/Format.h"

#include "engine/text/Text.h"

namespace engine {
namespace {

constexpr int kMostDigits = 15;
constexpr int kDefaultDecimals = 2;

std::string GroupThousands(std::string number) {
    const size_t first = number.starts_with('-');
    // Works leftwards from the decimal point, or from the end if there is none. "-1234567.5" gets
    // commas at 5 and then 2, giving "-1,234,567.5"; counting from `first` keeps "-123" from
    // becoming "-,123".
    for (size_t at = std::min(number.find('.'), number.size()); at > first + 3;) number.insert(at -= 3, ",");
    return number;
}

// Integers never pass through a double, so large values keep every digit.
std::string Fixed(int64_t value, int decimals) {
    return std::to_string(value) + (decimals > 0 ? "." + std::string(decimals, '0') : "");
}

std::string Fixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Adding zero turns -0 into 0.
    return fmt::format("{:.{}f}", std::round(value * scale) / scale + 0.0, decimals);
}

/// Goes through the shortest text, so that 0.45f rounds as 0.45 and not as 0.449999988.
std::string Fixed(float value, int decimals) {
    return Fixed(std::strtod(fmt::format("{}", value).c_str(), nullptr), decimals);
}

template <class Number>
std::string WriteNumber(Number value, std::string_view style) {
    const char kind = style.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(style[0])));
    // The digits follow the style's letter. "N" alone means 2 decimals, "D" alone no padding, and
    // "F99" is cut to 15.
    const int digits =
        std::clamp(ParseInt(style.substr(!style.empty())).value_or(kind == 'D' ? 0 : kDefaultDecimals), 0, kMostDigits);
    if (kind == 'N') return GroupThousands(Fixed(value, digits));
    if (kind == 'F') return Fixed(value, digits);
    // The width includes the minus sign, hence one more for negatives: -5 in "D2" is "-05".
    if (kind == 'D') return fmt::format("{:0{}}", value, std::max(1, digits + (value < 0)));
    return fmt::format("{}", value);
}

} // namespace

std::string FormatArg::Write(std::string_view style) const {
    return std::visit(
        [style]<class Value>(Value value) {
            if constexpr (std::is_arithmetic_v<Value>) {
                return WriteNumber(value, style);
            } else {
                return std::string(value);
            }
        },
        m_value);
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::string result;
    while (!pattern.empty()) {
        size_t taken = pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1;
        std::string piece(1, pattern[0]);
        // If the slot is unclosed or its index is unusable, only the brace is taken here and the
        // rest follows character by character, which leaves the slot as written.
        if (const size_t close = pattern[0] == '{' && taken == 1 ? pattern.find('}') : pattern.npos;
            close != pattern.npos) {
            const auto parts = Split(pattern.substr(1, close - 1), ':');
            if (const auto index = ParseInt(parts[0]); index && *index >= 0 && *index < std::ssize(args)) {
                piece = args.begin()[*index].Write(parts.size() > 1 ? parts[1] : "");
                taken = close + 1;
            }
        }
        result += piece;
        pattern.remove_prefix(taken);
    }
    return result;
}

std::string FormatCurrency(double amount, Currency currency) {
    const char* sign = currency == Currency::Dollar ? "$" : currency == Currency::Yen ? "¥" : "₩";
    // The minus goes before the currency sign, so the number itself is written without one: -1200
    // dollars is "-$1,200.00".
    return std::string(amount < 0 ? "-" : "") + sign +
           ToText(std::abs(amount), currency == Currency::Dollar ? "N2" : "N0");
}

} // namespace engine
