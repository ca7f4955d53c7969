#pragma once

#include "engine/content/Asset.h"
#include "engine/render/paint/Atlas.h"

namespace engine {

/// A picture from an SVG or PNG file. An SVG is rasterised at the size it is shown at, so it is always sharp.
class Sprite {
    ASSET(Sprite);

    /// In its file's own units.
    Vec2 Size() const { return m_size; }

    /// Where it is on the graphics card, rendered for showing at about this size. Only inside a drawing.
    const Atlas::Region& Region(Vec2 pixels, bool gray = false) const;

private:
    /// `width` is ignored for a PNG.
    Bitmap Rasterise(int width) const;

    std::string m_path;
    std::string m_bytes;
    bool m_scalable = false;
    Vec2 m_size;
};

} // namespace engine
