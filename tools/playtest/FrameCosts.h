#pragma once

namespace playtest {

/// What the frames cost this thread in processor time, which other programs disturb less than they do the wall clock.
struct FrameCosts {
    /// Call these around each frame.
    void Begin();
    void End();
    /// This frame, and the next, in which the scene starts, count as a load.
    void SceneLoaded() { m_loadFramesLeft = 2; }

    int frames = 0;
    double totalMs = 0, slowestMs = 0, slowestLoadMs = 0;
    /// Of the slowest frame, the part that the kernel spent for it.
    double slowestSystemMs = 0;

private:
    double m_begunMs = 0, m_begunSystemMs = 0, m_loadMs = 0;
    int m_loadFramesLeft = 0;
};

} // namespace playtest
