#pragma once

#include <string_view>

#include "engine/render/paint/Box.h"
#include "engine/ui/Insets.h"

namespace engine {

/// A named look from the theme, resources/UI/Theme.xml. It lives as long as the engine.
struct Style {
    /// A name that the theme lacks is a fault.
    static const Style& Named(std::string_view name);

    Box box;
    /// For a widget that gives no size of its own; 0 leaves an axis automatic.
    Vec2 size;
    /// Between the box's edge and its text or icon.
    Insets padding;
    /// Whether an image in this style stops taps.
    bool blocks = false;

    float fontSize = 28;
    Color textColor = Color::White;
    /// In ems, in the box's ink.
    float textOutline = 0;

    // What a control looks like in another state, and its parts. Each may be null.
    const Style* disabled = nullptr;
    const Style* off = nullptr;
    const Style* fill = nullptr;
    const Style* handle = nullptr;
};

} // namespace engine
