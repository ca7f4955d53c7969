#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {

class Component;

/// One wait of one task. It is stale once the task has been stopped or has moved on to another wait.
struct TaskTicket {
    std::shared_ptr<TaskState> task;
    uint64_t wait = 0;
};

/// What the handles of a task share. The coroutine's frame lives as long as this does.
struct TaskState : std::enable_shared_from_this<TaskState> {
    enum class Status { Unstarted, Executing, Waiting, Stopped, Ended };

    ~TaskState() { FreeFrame(); }
    void FreeFrame() {
        if (frame) std::exchange(frame, nullptr).destroy();
    }

    Task::Frame frame;
    Ref<Component> owner;
    Status status = Status::Unstarted;
    /// Stopped while executing: the stop takes effect at its next wait.
    bool stopping = false;
    uint64_t currentWait = 0;
    std::vector<TaskTicket> waiters;
};

/// Runs tasks and delayed calls. Private to the core: use it through `Component`, `Task` and `Wait`.
class Scheduler {
public:
    Task Start(Task task, Component& owner);
    void Stop(const std::shared_ptr<TaskState>& task);
    void StopAll(Component& owner);

    void Suspend(TaskState& task, Wait wait);
    /// Returns whether `waiter` has to suspend.
    bool SuspendOn(TaskState& waiter, const Task& awaited);

    void CallAfter(Ref<Component> owner, float seconds, std::function<void()> call);
    void CancelCalls(const Component& owner);

    void RunTimed();
    void RunEndOfFrame() { ResumeAll(m_endOfFrame); }
    void RunPhysicsStep() { ResumeAll(m_physicsStep); }
    void Clear();

private:
    struct Deadline {
        int64_t beganInFrame;
        double time;
        bool real;

        static Deadline After(float seconds, bool real);
        bool Passed() const;
    };
    struct TimedWait {
        TaskTicket ticket;
        Deadline deadline;
    };
    struct DelayedCall {
        Ref<Component> owner;
        Deadline deadline;
        std::function<void()> call;
    };

    void Execute(const std::shared_ptr<TaskState>& task);
    void Resume(const TaskTicket& ticket);
    void ResumeAll(std::vector<TaskTicket>& tickets);
    void Release(const std::shared_ptr<TaskState>& task);
    void RunDelayedCalls();

    std::vector<TimedWait> m_timed;
    std::vector<TaskTicket> m_endOfFrame;
    std::vector<TaskTicket> m_physicsStep;
    std::vector<DelayedCall> m_calls;
};

} // namespace engine
