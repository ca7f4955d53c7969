#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/platform/Device.h"

namespace engine {

class ClockSource;

/// Why the game cannot start, in one line for the player.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the outside world gives an engine.
struct EngineOptions {
    /// Folders searched, in order, before the shipped resources.
    std::vector<std::filesystem::path> resourceOverlays;
    /// Where the saves are.
    std::filesystem::path dataDir;
    /// Overlays the shipped deployment settings.
    std::filesystem::path settingsFile;
    uint64_t seed = 1;
    /// Empty for the machine's own.
    std::shared_ptr<const ClockSource> clock;
    Device device;
    /// For tests: while it holds an error number, every write of the save fails as with it: `ENOSPC` as on a full disk,
    /// `EROFS` as in a folder that cannot be written to. Null or 0 for none.
    std::shared_ptr<const int> saveFault;
};

/// The places in a frame where systems run, in order. The comments say what the core does between them.
enum class Phase {
    Input,
    Replies,
    // pending starts, physics-step hooks
    Contacts,
    // OnFrame
    Graphs,
    // tasks and delayed calls
    Navigation,
    Animation,
    Tweens,
    Particles,
    LateGraphs,
    // OnAfterFrame
    Cameras,
    // pending starts
    Layout,
    Draw,
    // end-of-frame tasks, destruction, scene loads
    Audio,
    Commit,
    Count
};

/// The parts of a frame that `Engine::StepCosts` times apart, in the order they run.
enum class FrameStep {
    Input,
    Starts,
    Physics,
    Contacts,
    Frame,
    Tasks,
    Navigation,
    Animation,
    Tweens,
    Particles,
    AfterFrame,
    Draw,
    EndOfFrame,
    Loads,
    Audio,
    Commit,
    Count
};

/// One run of the game: it owns every object and state, and steps them frame by frame. One exists at a time, on the
/// main thread. Destroying it saves nothing more, so it is also how a test kills the game.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    const EngineOptions& Options() const { return m_options; }

    /// Runs `step` in every frame from now on. A system calls this from the constructor of its state, so that it costs
    /// nothing until it is first used.
    void AddStep(Phase phase, std::function<void()> step);

    /// Runs one frame, which comes `seconds` of real time after the last.
    void RunFrame(double seconds);

    /// Times each part of the frames that follow with `clock`, in milliseconds, or stops timing them when it is empty.
    /// A profiler's hook: the game never sets it.
    void TimeSteps(std::function<double()> clock) { m_stepClock = std::move(clock); }
    /// What each part of the last frame took, by `clock`, or zeros when nothing times them.
    using StepArray = std::array<double, static_cast<size_t>(FrameStep::Count)>;
    const StepArray& StepCosts() const { return m_stepCosts; }
    static const char* StepName(FrameStep step);

    /// Asks for the game to end: this frame runs the quit hooks, commits, and is the last.
    void Quit() { m_quitAsked = true; }
    bool HasQuit() const { return m_quit; }
    /// True inside the destructor, where hooks should not start anything new.
    bool IsShuttingDown() const { return m_shuttingDown; }

private:
    void Run(Phase phase);
    void RunPhysicsSteps();
    /// Charges the time since the last mark to `step`.
    void Mark(FrameStep step);

    EngineOptions m_options;
    /// Deques, because a step may add another while it runs.
    std::array<std::deque<std::function<void()>>, static_cast<size_t>(Phase::Count)> m_steps;
    /// Scaled time that no physics step has covered yet.
    double m_unstepped = 0;
    std::function<double()> m_stepClock;
    StepArray m_stepCosts{};
    double m_markMs = 0;
    bool m_quitAsked = false;
    bool m_quit = false;
    bool m_shuttingDown = false;
};

} // namespace engine
