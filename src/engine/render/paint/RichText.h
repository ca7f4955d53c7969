#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// A text with its `<color=#rrggbb[aa]>` and `</color>` tags taken out. Anything else in angle brackets is text.
struct RichText {
    explicit RichText(std::string_view markup);

    std::u32string characters;
    /// One for each character; nothing outside the tags.
    std::vector<std::optional<Color>> colors;
};

} // namespace engine
