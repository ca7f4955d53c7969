#pragma once

#include "engine/math/Color.h"

namespace engine {

/// A rounded rectangle as the interface draws it, from the outside in: outline, lip or frame, face, gloss.
struct Box {
    /// Of the face, which runs from one to the other; for a `glow`, from its middle to its rim.
    Color top = Color::Clear;
    Color bottom = Color::Clear;
    /// At most half the shorter side, so a large one makes a pill or a disc.
    float radius = 0;
    /// Leaves the lower corners square, as on a tab.
    bool squareBottom = false;
    bool glow = false;

    float outline = 0;
    Color ink = Color::Black;
    /// The colour of the lip and the frame.
    Color dark = Color::Clear;
    /// A band below the face, which makes a button look raised.
    float lip = 0;
    /// A band all round the face.
    float frame = 0;
    /// How strong the strip of light along the top is, from 0 to 1.
    float gloss = 0;

    bool IsVisible() const { return top.a > 0 || bottom.a > 0 || outline > 0; }
};

} // namespace engine
