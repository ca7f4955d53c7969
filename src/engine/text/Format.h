#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// A number or a text to be written. It only views a text, so it lives no longer than the call.
class FormatArg {
public:
    template <class Integer>
        requires std::is_integral_v<Integer> || std::is_enum_v<Integer>
    FormatArg(Integer value) : m_value(static_cast<int64_t>(value)) {}
    FormatArg(float value) : m_value(value) {}
    FormatArg(double value) : m_value(value) {}
    FormatArg(std::string_view value) : m_value(value) {}
    FormatArg(const std::string& value) : m_value(std::string_view(value)) {}
    FormatArg(const char* value) : m_value(std::string_view(value)) {}

    std::string Write(std::string_view style) const;

private:
    std::variant<int64_t, float, double, std::string_view> m_value;
};

/// A number in a style: "D2" pads with zeros, "N0" groups thousands, "F1" fixes the decimals (halves round away from
/// zero). With no style, a float takes the shortest form that reads back the same.
inline std::string ToText(FormatArg value, std::string_view style = {}) {
    return value.Write(style);
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args);

/// Fills a pattern that comes from the text table: `Format("{0} / {1:N0}", have, need)`. "{{" and "}}" are braces, and
/// a slot without an argument stays as it is.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, {FormatArg(args)...});
}

enum class Currency { Dollar, Yen, Won };

/// "$1,200.00", "¥1,200" or "₩1,200".
std::string FormatCurrency(double amount, Currency currency);

} // namespace engine
