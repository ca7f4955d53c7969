#pragma once

#include <array>

#include <sys/resource.h>

#include "engine/core/Engine.h"

namespace playtest {

/// What the frames cost this thread in processor time, which other programs disturb less than they do the wall clock.
struct FrameCosts {
    /// Call these around each frame.
    void Begin();
    /// `steps` is what each part of the frame took, as `engine::Engine::StepCosts` gives it.
    void End(const engine::Engine::StepArray& steps);
    /// This frame, and the next, in which the scene starts, count as a load.
    /// This thread's processor time.
    static double ThreadMilliseconds();
    void SceneLoaded() { m_loadFramesLeft = 2; }

    int frames = 0;
    double totalMs = 0, slowestMs = 0, slowestLoadMs = 0;
    /// Of the slowest frame, the part that the kernel spent for it.
    double slowestSystemMs = 0;
    /// Of the slowest frame: the page faults, and the times the thread gave up the processor or had it taken away.
    long slowestFaults = 0, slowestSwitches = 0;
    /// When the engine times the steps: the slowest frame's, and the worst of each step over all frames.
    engine::Engine::StepArray slowestSteps{}, worstSteps{};

private:
    double m_begunMs = 0, m_loadMs = 0;
    rusage m_begun{};
    int m_loadFramesLeft = 0;
};

} // namespace playtest
