#pragma once

#include <algorithm>
#include <optional>
#include <ranges>
#include <string_view>
#include <type_traits>

#include "engine/core/Fields.h"

namespace game {

/// Brings a value read from the backend into the range that the game's own records keep: no count, level, index or
/// figure of a record is below zero, and no number is NaN. Goes through records, lists and optional values; texts,
/// flags and enumerations are left as they are. A copy that another game or an operator wrote can hold anything.
template <class T>
void KeepInBounds(T& value) {
    if constexpr (engine::HasFields<T>) {
        value.VisitFields([](std::string_view, auto& field) { KeepInBounds(field); });
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        value = std::max<T>(value, 0);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!(value >= 0)) value = 0;
    } else if constexpr (requires {
                             value.has_value();
                             *value;
                         }) {
        if (value) KeepInBounds(*value);
    } else if constexpr (std::ranges::range<T> && !std::is_convertible_v<const T&, std::string_view>) {
        for (auto& element : value) {
            if constexpr (!std::is_const_v<std::remove_reference_t<decltype(element)>>) KeepInBounds(element);
        }
    }
}

} // namespace game
