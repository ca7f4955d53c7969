#pragma once

#include "services/web/Worker.h"

namespace services {

/// A result that a `Worker` is fetching, for the main thread to poll. Dropping the job interrupts the work, and does
/// not wait for it.
template <class T>
class Job {
public:
    explicit Job(std::function<T(Worker&)> work)
        : m_worker(
              Worker::Start([work = std::move(work), result = m_result](Worker& worker) { *result = work(worker); })) {}
    Job(Job&&) = default;
    ~Job() { Interrupt(); }

    /// Null until the worker has stopped.
    const T* Result() const { return IsDone() ? m_result.get() : nullptr; }
    bool IsDone() const { return m_worker->HasStopped(); }

    void Interrupt() {
        if (m_worker) m_worker->Interrupt();
    }
    /// Lets the work run on with nobody waiting for it.
    void Detach() && { m_worker.reset(); }

private:
    std::shared_ptr<T> m_result = std::make_shared<T>();
    std::shared_ptr<Worker> m_worker;
};

} // namespace services
