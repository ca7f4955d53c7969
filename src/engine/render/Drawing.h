#pragma once

#include <array>

#include "engine/math/Area.h"
#include "engine/render/Picture.h"

/// Makes the picture of the screen: the painters behind the cameras, the cameras in order, the painters over them.
/// Without a window, the first drawing makes a context of its own.
namespace engine {

class Camera;

/// Draws the screen as it is now, and returns when the picture is finished.
void DrawScreen();
/// Draws the screen and copies it to these pixels of the window, with black around.
void DrawScreenToWindow(Area pixels);
/// Draws the screen and reads it back.
Picture TakePicture();
/// The same with nothing on the screen but what one camera sees.
Picture TakePicture(const Camera& camera);

/// What the last drawing of the screen asked of the graphics library, for measuring.
struct DrawCounts {
    /// Models' surfaces, their outlines, flat things in the world, and the interface.
    enum Pass { Surfaces, Outlines, Flats, Interface, kPasses };

    std::array<int, kPasses> calls{};
    std::array<long, kPasses> triangles{};
};
DrawCounts LastDrawCounts();

/// For a painter: draws what a camera sees into those of its pixels that lie within `clip`. The painter must have drawn
/// what it had collected, and must set its drawing state again afterwards.
void DrawCamera(const Camera& camera, Area clip, float opacity = 1);

} // namespace engine
