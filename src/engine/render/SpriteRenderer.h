#pragma once

#include "engine/content/Asset.h"
#include "engine/render/Figure.h"
#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

/// A flat picture in the world: a sprite, or else a built-in figure.
class SpriteRenderer final : public Renderer {
    COMPONENT(SpriteRenderer, Renderer);

public:
    void SetSprite(Asset<Sprite> shown) { sprite = std::move(shown); }

    void Draw(DrawList& list) const override;

private:
    Asset<Sprite> sprite;
    Figure figure = Figure::Glow;
    /// Before the object's scale.
    Vec2 size{10, 10};
    /// Whether it lies in its object's x and z, under what stands on the ground, instead of facing the camera.
    bool flat = false;
    /// How often it repeats across and along. The texture offset scrolls the pattern.
    Vec2 tiles{1, 1};
    /// From 0, which covers what is behind, to 1, which only adds light.
    float additive = 0;
    /// How many units nearer to the camera it counts as being.
    float toFront = 0;
};

} // namespace engine
