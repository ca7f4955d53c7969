#pragma once

#include <atomic>
#include <mutex>
#include <thread>

namespace httplib {
class Server;
}

// Small real servers on free ports of 127.0.0.1, which stop when they are destroyed.

namespace services {

/// A new self-signed certificate for 127.0.0.1, and its key.
void WriteSelfSigned(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile);

/// Speaks HTTP, and notes what it is asked.
class WebServer {
public:
    using Fields = std::map<std::string, std::string>;

    struct Request {
        std::string method, path;
        Fields fields;
    };
    struct Answer {
        std::string body;
        int status = 200;
        std::string location;
        /// Sends nothing for as long as the server lives.
        bool silent = false;
    };

    WebServer();
    /// Speaks HTTPS with a new self-signed certificate for 127.0.0.1, which it writes to `certificateFile`.
    explicit WebServer(const std::filesystem::path& certificateFile);
    ~WebServer();

    std::string Url(std::string_view path = "") const { return m_origin + std::string(path); }
    /// For the next requests, in order. The last one is repeated.
    void Give(std::deque<Answer> answers);
    std::vector<Request> Requests() const;

private:
    void Listen(std::string_view scheme);
    Answer Take(Request request);

    std::unique_ptr<httplib::Server> m_server;
    std::string m_origin;
    mutable std::mutex m_mutex;
    std::deque<Answer> m_answers{Answer{}};
    std::vector<Request> m_requests;
    std::atomic<bool> m_stopping = false;
    std::thread m_thread;
};

/// Speaks no protocol.
class RawServer {
public:
    enum class Manner { Refusing, Silent };

    explicit RawServer(Manner manner);
    /// Sends `reply` to whoever connects, and hangs up.
    explicit RawServer(std::string reply);
    ~RawServer();

    /// As "host:port".
    std::string Address() const;
    std::string Url() const { return "http://" + Address(); }
    int Connections() const { return m_connections; }

private:
    void Listen(std::optional<std::string> reply);

    int m_socket;
    std::vector<int> m_peers;
    std::atomic<int> m_connections = 0;
    std::thread m_thread;
};

} // namespace services
