#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// A shape on the ground, with a rim, that warns of an attack or shows a range. "_Duration" fills it: a round one from
/// the middle, a bar from its start. It lies level, at the height of the ground, whatever its object's height and tilt.
class GroundMark final : public Renderer {
    COMPONENT(GroundMark, Renderer);

public:
    enum class Form {
        Disc,
        /// Only the rim.
        Ring,
        /// Starts at the object and runs along its +z.
        Bar
    };

    Form Shape() const { return shape; }
    /// Its width and length, before the object's scale.
    Vec2 Size() const { return size; }
    void SetSize(Vec2 widthAndLength) { size = widthAndLength; }

    void Draw(DrawList& list) const override;

protected:
    void OnLoaded(Loader& loader) override;

private:
    Form shape = Form::Disc;
    Vec2 size{10, 10};
    /// How much of a round one there is, in degrees, evenly about +z.
    float arc = 360;
    /// The rim's width, in world units.
    float rim = 0.5f;
    /// How far it is filled to begin with.
    float fill = 0;
    /// The opacity of the part not yet filled, as a share of the colour's.
    float inside = 0.36f;
};

} // namespace engine
