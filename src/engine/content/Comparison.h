#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace engine {

enum class Compare { Equal, NotEqual, Greater, GreaterOrEqual, Less, LessOrEqual };

/// In words, since XML does not allow "<" in an attribute.
constexpr auto EnumNames(Compare) {
    return std::to_array<std::string_view>({"is", "not", "above", "atLeast", "below", "atMost"});
}

template <class T>
bool Holds(const T& left, Compare compare, const T& right) {
    switch (compare) {
        case Compare::Equal: return left == right;
        case Compare::NotEqual: return left != right;
        case Compare::Greater: return left > right;
        case Compare::GreaterOrEqual: return left >= right;
        case Compare::Less: return left < right;
        case Compare::LessOrEqual: return left <= right;
    }
    return false;
}

class Loader;

/// One test as content writes it: "speed above 0.1". A lone "flag" is "flag not 0", and "!flag" is "flag is 0".
struct Comparison {
    /// Reads tests with commas between them. The results view `text`.
    static std::vector<Comparison> ParseList(std::string_view text, Loader& loader);

    std::string_view left;
    Compare compare = Compare::NotEqual;
    std::string_view right = "0";
};

} // namespace engine
