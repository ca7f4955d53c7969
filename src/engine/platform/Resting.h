#pragma once

namespace engine {

/// Picks the frames of the window that are drawn. While the player plays, all of them are. Once nobody has touched a
/// screen that allows it (`Screen::SetRestingFrameLimit`) for `kQuietSeconds`, it draws only that many a second, so an
/// idle game leaves the machine alone; the next touch draws at once. The game's own frames run as before either way, so
/// each picture drawn is the one that a full rate would have shown at that moment.
class Resting {
public:
    static constexpr double kQuietSeconds = 5;

    /// Whether the frame that begins at `now`, in seconds of a steady clock, is drawn. `touched`: the window had
    /// news of the player for it. `restingRate`: frames a second while resting, or 0 where the screen must not rest.
    bool ShouldDraw(double now, bool touched, int restingRate);

    bool IsResting() const { return m_resting; }

private:
    /// When the next picture is due while resting: whole periods on from the first, so the rate holds on average.
    double m_quietSince = 0, m_due = 0;
    bool m_started = false, m_resting = false;
};

} // namespace engine
