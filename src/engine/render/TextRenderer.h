#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// A text in the world, centred on its object.
class TextRenderer final : public Renderer {
    COMPONENT(TextRenderer, Renderer);

public:
    const std::string& Text() const { return text; }
    void SetText(std::string markup) { text = std::move(markup); }

    void Draw(DrawList& list) const override;

private:
    std::string text;
    /// The em, in world units.
    float size = 4;
    /// In ems.
    float outline = 0.12f;
    Color ink = Color::FromHex(0x1b1830);
    /// Whether it lies in its object's x and z, under what stands on the ground, instead of facing the camera.
    bool flat = false;
    /// How many units nearer to the camera it counts as being.
    float toFront = 0;
};

} // namespace engine
