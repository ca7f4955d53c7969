#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>

#include "services/backend/Transport.h"

namespace httplib {
class ClientImpl;
}

namespace services {

/// The way to a backend server, worked by a thread of its own. Certificates are always verified.
class HttpTransport final : public Transport {
public:
    /// `url` is "https://host[:port]", or "http://..." for this machine only; any other throws a `StartupError`.
    /// `certificateFile` names the authorities to trust in place of the system's, and may be empty.
    HttpTransport(const std::string& url, const std::string& certificateFile);
    /// Abandons the calls that are still on their way.
    ~HttpTransport() override;

    std::future<std::string> Send(Call call) override;

private:
    struct Job {
        Call call;
        std::promise<std::string> reply;
    };

    void Work();
    void Run(Job job);

    std::unique_ptr<httplib::ClientImpl> m_client;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_jobs;
    bool m_stopping = false;
    std::future<void> m_worker;
};

} // namespace services
