#pragma once

#include <cstdint>

#include "engine/core/State.h"

namespace engine {

/// The frame clock, in seconds. It moves once a frame, before anything else runs.
class Time {
public:
    /// The scaled time between two physics steps.
    static constexpr float kPhysicsStep = 0.02f;
    /// A longer frame counts as this long, except on the real clock.
    static constexpr float kLongestStep = 0.1f;

    /// This frame's scaled step; 0 while the game is paused. Inside `OnPhysicsStep`, `kPhysicsStep`.
    static float Delta() { return Get().delta; }
    static float UnscaledDelta() { return Get().unscaledDelta; }
    /// Scaled time since the engine started.
    static double Now() { return Get().now; }
    /// Real time since the engine started.
    static double Real() { return Get().real; }
    static int64_t FrameCount() { return Get().frame; }

    static float Scale() { return Get().scale; }
    /// Takes effect from the next frame.
    static void SetScale(float scale) { Get().scale = scale > 0 ? scale : 0; }

    /// Moves the real clock on, with no frame and no game time, as a suspended process would find it.
    static void SkipReal(double seconds) { Get().real += seconds; }

private:
    friend class Engine;

    struct Values {
        float delta = 0, unscaledDelta = 0, scale = 1;
        double now = 0, real = 0;
        int64_t frame = 0;
    };

    static Values& Get() { return State<Values>(); }
};

} // namespace engine
