#pragma once

#include <functional>

#include "engine/math/Area.h"

namespace engine {

enum class Quality {
    High,
    /// Coarser meshes, fewer particles, and no multisampling.
    Low
};

/// The picture that the player sees: the 9:16 part of the window. Screen points are its pixels, from the bottom left
/// corner, with y up.
namespace Screen {

inline constexpr int kDesignWidth = 720, kDesignHeight = 1280;

Vec2 Size();
inline Area Bounds() {
    return Area::Between({}, Size());
}
/// For the window, and for tools that stand in for it.
void SetSize(int width, int height);

Quality GetQuality();
void SetQuality(Quality quality);

/// The most frames a second that the window shows.
int FrameLimit();
void SetFrameLimit(int framesPerSecond);
/// The frames a second that the window draws once nobody has touched it for a while, for a screen whose motion is
/// slow enough to lose little by it; 0, the default, keeps the full rate. The game itself runs on at the full rate.
int RestingFrameLimit();
void SetRestingFrameLimit(int framesPerSecond);

/// The times in a drawing of the screen at which flat things are painted.
enum class Stage { BehindCameras, OverCameras, OverAll };

/// Has `paint` called in every drawing from now on, with the viewport set to the whole screen. A frame that nobody
/// looks at is not drawn, and one may be drawn twice, so `paint` must change nothing in the game.
void AddPainter(Stage stage, std::function<void()> paint);
/// Calls the painters of a stage, in the order they were added.
void Paint(Stage stage);

} // namespace Screen
} // namespace engine
