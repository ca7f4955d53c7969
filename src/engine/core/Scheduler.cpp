/*
 * Runs coroutines as tasks owned by components, and wakes them when their wait is over. A task
 * runs until it suspends; that files a ticket in the list for its kind of wait, or with the task
 * it awaits, and the matching run pass or that task's release turns the ticket into a resume.
 * Stopping removes no ticket: it goes stale and is skipped later. Resumed code can call back into
 * the scheduler, so passes go by index and move an entry out before they act on it.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Component.h"
#include "engine/core/Fault.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

using Status = TaskState::Status;

// The number tells apart two waits of one task: a ticket for wait 3 is stale once the task is in
// wait 4, though its status is Waiting again. The ticket must hold a task.
bool IsStale(const TaskTicket& ticket) {
    return ticket.task->status != Status::Waiting || ticket.task->currentWait != ticket.wait;
}

TaskTicket BeginWait(TaskState& task) {
    task.status = Status::Waiting;
    return {task.shared_from_this(), ++task.currentWait};
}

/// Returns whether the task stopped here and now.
bool MarkStopped(TaskState& task) {
    // A running frame cannot be cut off from outside, so this only leaves a note. The false below
    // keeps callers from releasing the task; `Execute` does that once the frame has suspended.
    if (task.status == Status::Executing) task.stopping = true;
    if (task.status != Status::Waiting) return false;
    task.status = Status::Stopped;
    return true;
}

} // namespace

Task Task::promise_type::get_return_object() {
    Task task;
    task.m_state = std::make_shared<TaskState>();
    task.m_state->frame = Frame::from_promise(*this);
    // A plain pointer, since the state owns the frame: a shared one inside the frame would keep
    // both alive for good.
    state = task.m_state.get();
    return task;
}

// The exception ends here. The coroutine then reaches its final suspension, so `Execute` sees it
// as ended and its waiters go on.
void Task::promise_type::unhandled_exception() {
    Faults::ReportCurrent(
        fmt::format("a task of {}", state->owner ? state->owner->Describe() : "a destroyed component"));
}

bool Task::IsRunning() const {
    return m_state &&
           (m_state->status == Status::Waiting || (m_state->status == Status::Executing && !m_state->stopping));
}

void Task::Stop() const {
    // A copy, since a waiter that resumes may assign to this handle.
    if (const auto state = m_state) State<Scheduler>().Stop(state);
}

bool Task::await_suspend(Frame waiter) const {
    return State<Scheduler>().SuspendOn(*waiter.promise().state, Task(*this));
}

void Wait::await_suspend(Task::Frame waiter) const {
    State<Scheduler>().Suspend(*waiter.promise().state, *this);
}

Scheduler::Deadline Scheduler::Deadline::After(float seconds, bool real) {
    // Twelve frames of 1/60 s must end a wait of 0.2 s, whichever way the sum was rounded.
    constexpr double kRounding = 1e-5;
    return {Time::FrameCount(), (real ? Time::Real() : Time::Now()) + seconds - kRounding, real};
}

// The frame test matters for short waits: one of 0 s has a deadline already past when it begins,
// yet a wait begun in frame 100 ends in frame 101 at the earliest.
bool Scheduler::Deadline::Passed() const {
    return Time::FrameCount() > beganInFrame && (real ? Time::Real() : Time::Now()) >= time;
}

Task Scheduler::Start(Task task, Component& owner) {
    const auto& state = task.m_state;
    if (!state || !owner.ActiveInHierarchy()) return {};
    // Also takes back a stop that an executing task has not reached yet. A waiting or ended task
    // is otherwise left as it is.
    state->stopping = false;
    if (state->status == Status::Unstarted || state->status == Status::Stopped) {
        state->owner = &owner;
        // Listed before it runs, since a task that ends in its first run is taken off the list by
        // `Release`.
        owner.m_tasks.push_back(state);
        Execute(state);
    }
    return task;
}

void Scheduler::Stop(const std::shared_ptr<TaskState>& task) {
    if (MarkStopped(*task)) Release(task);
}

void Scheduler::StopAll(Component& owner) {
    // All are marked first, or stopping one would resume another that waits for it.
    auto stopped = owner.m_tasks;
    std::erase_if(stopped, [](const auto& task) { return !MarkStopped(*task); });
    for (const auto& task : stopped) {
        // Releasing an earlier task may have resumed a waiter that started this one again, which
        // must then be left running.
        if (task->status == Status::Stopped) Release(task);
    }
}

void Scheduler::Suspend(TaskState& task, Wait wait) {
    // Without a ticket the status stays Executing, by which `Execute` knows that the frame
    // suspended in order to stop.
    if (task.stopping) return;
    switch (wait.kind) {
        case Wait::Kind::EndOfFrame: m_endOfFrame.push_back(BeginWait(task)); break;
        case Wait::Kind::PhysicsStep: m_physicsStep.push_back(BeginWait(task)); break;
        default:
            m_timed.push_back({BeginWait(task), Deadline::After(wait.seconds, wait.kind == Wait::Kind::RealSeconds)});
    }
}

bool Scheduler::SuspendOn(TaskState& waiter, const Task& awaited) {
    if (!waiter.stopping && awaited && awaited.m_state->status == Status::Unstarted) Start(awaited, *waiter.owner);
    // Asked again, since the awaited task's first run may have stopped the waiter. False, below,
    // lets the waiter go on at once: the awaited handle is empty, or its task is already over.
    if (waiter.stopping) return true;
    if (!awaited.IsRunning()) return false;
    awaited.m_state->waiters.push_back(BeginWait(waiter));
    return true;
}

void Scheduler::Execute(const std::shared_ptr<TaskState>& task) {
    task->status = Status::Executing;
    task->frame.resume();
    if (task->status == Status::Waiting) return;

    task->status = task->frame.done() ? Status::Ended : Status::Stopped;
    // Only an ended task gives up its frame here; a stopped one keeps it, so that `Start` can go
    // on from the same point.
    if (task->status == Status::Ended) task->FreeFrame();
    Release(task);
}

void Scheduler::Resume(const TaskTicket& ticket) {
    if (IsStale(ticket)) return;
    // While a tree is being deactivated, a task can be woken by another's stop just before its own.
    const Ref<Component> owner = ticket.task->owner;
    if (owner && owner->ActiveInHierarchy()) {
        Execute(ticket.task);
    } else {
        Stop(ticket.task);
    }
}

void Scheduler::Release(const std::shared_ptr<TaskState>& task) {
    // Both steps come before any waiter runs, since a waiter may start this task again and wait
    // for it: erasing later would drop the new entry, and the new ticket must not join the list
    // being walked.
    if (task->owner) std::erase(task->owner->m_tasks, task);
    for (const TaskTicket& waiter : std::exchange(task->waiters, {})) Resume(waiter);
}

void Scheduler::ResumeAll(std::vector<TaskTicket>& tickets) {
    // Waits begun during the pass are left for the next one: if the first of 3 tickets waits
    // again, the list grows to 4 and the erase below leaves the new one.
    const size_t count = tickets.size();
    for (size_t i = 0; i < count; ++i) Resume(TaskTicket(std::move(tickets[i])));
    tickets.erase(tickets.begin(), tickets.begin() + static_cast<ptrdiff_t>(count));
}

void Scheduler::RunTimed() {
    for (size_t i = 0, count = m_timed.size(); i < count; ++i) {
        if (m_timed[i].deadline.Passed()) Resume(TaskTicket(std::move(m_timed[i].ticket)));
    }
    // A ticket moved out above has a null task, which must be tested before `IsStale` reads
    // through it.
    std::erase_if(m_timed, [](const TimedWait& wait) { return !wait.ticket.task || IsStale(wait.ticket); });
    RunDelayedCalls();
}

void Scheduler::CallAfter(Ref<Component> owner, float seconds, std::function<void()> call) {
    m_calls.push_back({owner, Deadline::After(seconds, false), std::move(call)});
}

void Scheduler::CancelCalls(const Component& owner) {
    for (DelayedCall& call : m_calls) {
        // Only marked, since a delayed call may cancel others while `RunDelayedCalls` is walking
        // the list by index.
        if (call.owner == &owner) call.owner = nullptr;
    }
}

void Scheduler::RunDelayedCalls() {
    for (size_t i = 0, count = m_calls.size(); i < count; ++i) {
        if (!m_calls[i].owner || !m_calls[i].deadline.Passed()) continue;
        const Ref<Component> owner = std::exchange(m_calls[i].owner, nullptr);
        // The function is moved out first, as it may add calls and so move the list's memory while
        // it runs.
        owner->RunHook("delayed call", std::exchange(m_calls[i].call, nullptr));
    }
    std::erase_if(m_calls, [](const DelayedCall& call) { return !call.owner; });
}

void Scheduler::Clear() {
    *this = {};
}

} // namespace engine
