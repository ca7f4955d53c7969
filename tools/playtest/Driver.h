#pragma once

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "app/Reached.h"
#include "engine/core/Engine.h"
#include "engine/time/Clock.h"
#include "playtest/FrameCosts.h"
#include "playtest/Options.h"
#include "playtest/Proofreader.h"

namespace playtest {

/// Runs the real game frame by frame on virtual clocks, and outlives its restarts.
class Driver {
public:
    /// How long `until` and its like wait by default, in seconds.
    static constexpr double kPatience = 30;

    explicit Driver(Options options);
    ~Driver();

    const Options& GetOptions() const { return m_options; }
    double FrameSeconds() const { return 1.0 / m_options.fps; }

    /// Fails on a fault. Does nothing more once the game has quit.
    void RunFrame();
    void RunSeconds(double seconds);
    /// Runs frames until `done` holds; after `seconds` it fails, naming what was `awaited`.
    void RunUntil(const std::function<bool()>& done, double seconds, std::string_view awaited);
    void CheckFaults();

    /// Moves the clocks on, with no frame and no game time.
    void Skip(double seconds);
    /// Ends the game as a kill would, and starts it on the same folder `seconds` later.
    void Restart(double seconds = 0);
    /// The world as it stands between two frames: the data folder, with the backend's, and the clocks.
    struct Moment {
        std::filesystem::path folder;
        engine::VirtualClock clock;
    };
    /// Ends the game as a kill would, copies its folder into `folder`, and starts it again.
    Moment Keep(const std::filesystem::path& folder);
    /// Ends the game, puts back the folder and the clocks of that moment, and starts it on them: as if nothing since
    /// had happened.
    void Rewind(const Moment& moment);
    /// Whether the backend answers, and whether its answers get back; that too holds across restarts.
    /// `busy`: logins are turned away, as by a backend too busy to take them.
    void SetNetwork(bool up, bool repliesLost = false, bool busy = false);
    /// Makes every write of the save fail with this error number, or none with 0. It holds across restarts.
    void SetSaveFault(int error) { *m_saveFault = error; }
    bool HasQuit() const { return m_engine->HasQuit(); }
    /// Whether the frames that follow time each of their steps, for `costs`, in this thread's processor time or, with
    /// `wall`, by the wall clock, which also sees waits for the disk. It holds across restarts.
    void TimeSteps(bool on, bool wall = false);
    /// Since it was last called.
    FrameCosts TakeCosts() { return std::exchange(m_costs, {}); }
    /// What play has reached since the driver began, over restarts too.
    const std::set<std::string, std::less<>>& Reached(game::Reached::Kind kind) const {
        return m_reached[static_cast<size_t>(kind)];
    }
    /// With `--proofread`, reads the texts on the screen now; they are also read every few frames, so that what a
    /// long command passes through is read too. Does nothing otherwise.
    void Proofread();
    /// Fails with what proofreading found, if anything.
    void FinishProofreading() const;

private:
    void Start();

    Options m_options;
    std::shared_ptr<engine::VirtualClock> m_clock;
    FrameCosts m_costs;
    bool m_ownsDataDir = false;
    bool m_networkUp = true;
    bool m_repliesLost = false;
    bool m_busy = false;
    std::shared_ptr<int> m_saveFault = std::make_shared<int>(0);
    bool m_timeSteps = false, m_timeStepsByWall = false;
    std::optional<engine::Engine> m_engine;
    std::array<std::set<std::string, std::less<>>, 3> m_reached;
    std::optional<Proofreader> m_proofreader;
};

} // namespace playtest
