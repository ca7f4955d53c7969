#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace services {

/// For the calling thread: writing to a socket that the other side has closed then fails, where it would otherwise end
/// the whole process. Every worker does it; so must any other thread that writes to the network.
void BlockBrokenPipeSignal();

/// A thread that blocks on the network in the game's place, and the means to call it off.
///
/// When the engine ends, workers still at work get a second to finish and are then interrupted. One that is stuck in a
/// name look-up, which nothing can interrupt, is left behind. So the work may use only what it owns.
class Worker {
public:
    using Clock = std::chrono::steady_clock;

    /// From the main thread. `work` must not throw.
    static std::shared_ptr<Worker> Start(std::function<void(Worker&)> work);

    /// Ends the work's pause, and makes its reads and writes fail.
    void Interrupt();
    /// Once this is true, everything that the work wrote can be read.
    bool HasStopped() const;
    /// Blocks. Returns whether it has stopped.
    bool WaitUntil(Clock::time_point deadline) const;

    // For the work itself.

    /// Names the socket that an interruption shuts down, in place of the last. The work still closes it.
    void Watch(int socket);
    /// Returns false if it was interrupted.
    bool Pause(Clock::duration length) const;
    bool IsInterrupted() const;

private:
    void Run(std::function<void(Worker&)> work);
    void ForgetSocket();

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    /// A duplicate, so that the number cannot come to mean another file once the work has closed its own.
    int m_socket = -1;
    bool m_interrupted = false;
    bool m_stopped = false;
};

} // namespace services
