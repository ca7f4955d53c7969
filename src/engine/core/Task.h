#pragma once

#include <coroutine>
#include <memory>

namespace engine {

class Scheduler;
struct TaskState;

/// Work that spans frames: the result of calling a coroutine, and a shared handle to it.
///
///     Task Door::coOpen(float seconds) {
///         co_await Wait::Seconds(seconds);
///         SetActive(false);
///     }
///     m_opening = StartTask(coOpen(2));
///
/// Calling the coroutine runs nothing. `Component::StartTask` runs it to its first wait, and so does `co_await`, which
/// then waits until it has ended, was stopped or faulted. Coroutines take their parameters by value and are never
/// capturing lambdas, since they outlive the call.
class Task {
public:
    struct promise_type {
        Task get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        TaskState* state = nullptr;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Task() = default;

    /// Whether this names a task at all, be it running or over.
    explicit operator bool() const { return m_state != nullptr; }
    /// Started, and neither ended nor stopped.
    bool IsRunning() const;
    /// Cancels its wait; `StartTask` would resume it after that wait. A task that stops itself runs on to its next
    /// wait. The tasks it started run on. Harmless on an empty or ended task.
    void Stop() const;

    bool await_ready() const noexcept { return false; }
    bool await_suspend(Frame waiter) const;
    void await_resume() const noexcept {}

private:
    friend class Scheduler;

    std::shared_ptr<TaskState> m_state;
};

/// Something for a task to `co_await`. It holds no state and can be shared.
struct Wait {
    enum class Kind { Seconds, RealSeconds, EndOfFrame, PhysicsStep };

    Kind kind = Kind::Seconds;
    float seconds = 0;

    /// Until the next frame, also while the game is paused.
    static constexpr Wait Frame() { return {Kind::RealSeconds, 0}; }
    /// Scaled time. Like the other timed waits it never ends in the frame it began.
    static constexpr Wait Seconds(float seconds) { return {Kind::Seconds, seconds}; }
    static constexpr Wait RealSeconds(float seconds) { return {Kind::RealSeconds, seconds}; }
    /// Until this frame has been drawn.
    static constexpr Wait EndOfFrame() { return {Kind::EndOfFrame}; }
    static constexpr Wait PhysicsStep() { return {Kind::PhysicsStep}; }

    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Frame waiter) const;
    void await_resume() const noexcept {}
};

} // namespace engine
