/*
 * Owns the one running engine and drives a frame as a fixed sequence. RunFrame first advances the
 * clock, then alternates the steps registered for each phase with the world's hooks and the
 * scheduler's tasks. Registered steps run under a fault guard, so one that throws doesn't stop
 * those after it. Physics runs zero or more fixed steps per frame, fed from leftover scaled time.
 */
#include "engine/core/Engine.h"

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

Engine* g_current = nullptr;

// Prints straight to stderr instead of reporting a fault, since faults are kept in engine state
// and there may be no engine here.
[[noreturn]] void Abort(const char* reason) {
    Log::Print(reason);
    std::abort();
}

} // namespace

Engine::Engine(EngineOptions options) : m_options(std::move(options)) {
    if (g_current) Abort("A second engine was made. Destroy the first one before.");
    g_current = this;
}

// Objects go first, while the scheduler, the states and Current() can still serve their hooks. The
// flag is set before any of that, so those hooks can see the shutdown.
Engine::~Engine() {
    m_shuttingDown = true;
    State<World>().DestroyEverything();
    State<Scheduler>().Clear();
    detail::DestroyStates();
    g_current = nullptr;
}

Engine& Engine::Current() {
    if (!g_current) Abort("The engine was used while none exists. A test needs the EngineTest fixture.");
    return *g_current;
}

void Engine::AddStep(Phase phase, std::function<void()> step) {
    m_steps[static_cast<size_t>(phase)].push_back(std::move(step));
}

void Engine::Run(Phase phase) {
    auto& steps = m_steps[static_cast<size_t>(phase)];
    // The size is read again on each pass, so a step added to this phase while it runs still runs
    // this frame. Growing a deque at its end leaves the running function in place.
    for (size_t i = 0; i < steps.size(); ++i) Faults::Guard("a frame step", steps[i]);
}

void Engine::RunFrame(double seconds) {
    Time::Values& time = Time::Get();
    ++time.frame;
    time.real += seconds;
    // After a long stall, real time takes the whole gap, but game time moves by at most
    // kLongestStep times the scale.
    time.unscaledDelta = std::min(static_cast<float>(seconds), Time::kLongestStep);
    time.delta = time.unscaledDelta * time.scale;
    time.now += time.delta;

    World& world = State<World>();
    Scheduler& scheduler = State<Scheduler>();

    if (m_stepClock) m_markMs = m_stepClock();
    Run(Phase::Input);
    Run(Phase::Replies);
    Mark(FrameStep::Input);
    world.RunStarts();
    Mark(FrameStep::Starts);
    RunPhysicsSteps();
    Mark(FrameStep::Physics);
    Run(Phase::Contacts);
    Mark(FrameStep::Contacts);
    world.RunFrameHook(Component::kFrame);
    Run(Phase::Graphs);
    Mark(FrameStep::Frame);
    scheduler.RunTimed();
    Mark(FrameStep::Tasks);
    Run(Phase::Navigation);
    Mark(FrameStep::Navigation);
    Run(Phase::Animation);
    Mark(FrameStep::Animation);
    Run(Phase::Tweens);
    Mark(FrameStep::Tweens);
    Run(Phase::Particles);
    Mark(FrameStep::Particles);
    Run(Phase::LateGraphs);
    world.RunFrameHook(Component::kAfterFrame);
    Run(Phase::Cameras);
    Mark(FrameStep::AfterFrame);
    world.RunStarts();
    Run(Phase::Layout);
    Run(Phase::Draw);
    Mark(FrameStep::Draw);
    scheduler.RunEndOfFrame();
    Mark(FrameStep::EndOfFrame);
    world.FlushDestroyed();
    detail::FreeDroppedStates();
    detail::RunSceneLoads();
    // Setting m_quit in the same test makes the quit hooks run once, and before Commit, so this
    // frame still commits what they change.
    if (m_quitAsked && !std::exchange(m_quit, true)) world.RunQuitHooks();
    Mark(FrameStep::Loads);
    Run(Phase::Audio);
    Mark(FrameStep::Audio);
    Run(Phase::Commit);
    Mark(FrameStep::Commit);
}

void Engine::Mark(FrameStep step) {
    if (!m_stepClock) return;
    const double now = m_stepClock();
    // With the last mark at 10 ms and now at 12.5, the step is charged 2.5 and the next one counts
    // from 12.5.
    m_stepCosts[static_cast<size_t>(step)] = now - std::exchange(m_markMs, now);
}

const char* Engine::StepName(FrameStep step) {
    static constexpr std::array<const char*, static_cast<size_t>(FrameStep::Count)> kNames = {
        "input",  "starts",    "physics",     "contacts", "frame",        "tasks", "navigation", "animation",
        "tweens", "particles", "after_frame", "draw",     "end_of_frame", "loads", "audio",      "commit"};
    return kNames[static_cast<size_t>(step)];
}

void Engine::RunPhysicsSteps() {
    Time::Values& time = Time::Get();
    m_unstepped += time.delta;
    // Physics hooks read the fixed step as their delta; the frame's own is put back afterwards.
    // Time worth 2.5 steps runs two and carries half a step into the next frame.
    const float frameDelta = std::exchange(time.delta, Time::kPhysicsStep);
    for (; m_unstepped >= Time::kPhysicsStep; m_unstepped -= Time::kPhysicsStep) {
        State<World>().RunFrameHook(Component::kPhysicsStep);
        State<Scheduler>().RunPhysicsStep();
    }
    time.delta = frameDelta;
}

} // namespace engine
