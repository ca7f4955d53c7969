/*
 * Runs blocking work on threads of its own and sees to it that the engine can end without waiting
 * on them for long. `Start` hands each new worker and its thread to the engine's `Crew`, and the
 * thread keeps a shared pointer too, so a worker outlives whichever of them goes first. One mutex
 * guards the socket and both flags, and one condition variable announces an interruption as well
 * as the end of the work.
 */
#include "services/web/Worker.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <csignal>
#include <thread>

#include "engine/core/State.h"

namespace services {
namespace {

constexpr std::chrono::milliseconds kTimeToFinish(1000);
constexpr std::chrono::milliseconds kTimeToUnwind(250);

/// Owns the threads of one engine's workers.
class Crew {
public:
    ~Crew() {
        // The workers get up to 1000 ms to finish by themselves and, once interrupted, 250 ms
        // more. Threads still running are then detached, since destroying a joinable `std::thread`
        // would end the process.
        WaitForAll(kTimeToFinish);
        for (const Member& member : m_members) member.worker->Interrupt();
        WaitForAll(kTimeToUnwind);
        for (Member& member : m_members) member.thread.detach();
    }

    void Add(std::shared_ptr<Worker> worker, std::thread thread) {
        JoinStopped();
        m_members.push_back({std::move(worker), std::move(thread)});
    }

private:
    struct Member {
        std::shared_ptr<Worker> worker;
        std::thread thread;
    };

    void WaitForAll(Worker::Clock::duration patience) {
        // One deadline serves the whole crew: three stuck workers cost 1000 ms together, not 3000.
        const auto deadline = Worker::Clock::now() + patience;
        for (const Member& member : m_members) member.worker->WaitUntil(deadline);
        JoinStopped();
    }

    void JoinStopped() {
        for (Member& member : m_members) {
            // A stopped worker has left its work behind, so this join waits only for `Run` to
            // return.
            if (member.worker->HasStopped()) member.thread.join();
        }
        std::erase_if(m_members, [](const Member& member) { return !member.thread.joinable(); });
    }

    std::vector<Member> m_members;
};

} // namespace

void BlockBrokenPipeSignal() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

std::shared_ptr<Worker> Worker::Start(std::function<void(Worker&)> work) {
    auto worker = std::make_shared<Worker>();
    engine::State<Crew>().Add(worker, std::thread(&Worker::Run, worker, std::move(work)));
    return worker;
}

void Worker::Run(std::function<void(Worker&)> work) {
    BlockBrokenPipeSignal();
    work(*this);

    const std::lock_guard lock(m_mutex);
    ForgetSocket();
    m_stopped = true;
    m_changed.notify_all();
}

void Worker::Interrupt() {
    const std::lock_guard lock(m_mutex);
    m_interrupted = true;
    if (m_socket >= 0) shutdown(m_socket, SHUT_RDWR);
    m_changed.notify_all();
}

bool Worker::HasStopped() const {
    const std::lock_guard lock(m_mutex);
    return m_stopped;
}

bool Worker::WaitUntil(Clock::time_point deadline) const {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_until(lock, deadline, [this] { return m_stopped; });
}

void Worker::Watch(int socket) {
    const std::lock_guard lock(m_mutex);
    ForgetSocket();
    m_socket = fcntl(socket, F_DUPFD_CLOEXEC, 0);
    // An interruption that came before this call had no socket to shut down, so it is made good
    // here.
    if (m_interrupted) shutdown(socket, SHUT_RDWR);
}

bool Worker::Pause(Clock::duration length) const {
    std::unique_lock lock(m_mutex);
    return !m_changed.wait_for(lock, length, [this] { return m_interrupted; });
}

bool Worker::IsInterrupted() const {
    const std::lock_guard lock(m_mutex);
    return m_interrupted;
}

void Worker::ForgetSocket() {
    if (m_socket >= 0) close(std::exchange(m_socket, -1));
}

} // namespace services
