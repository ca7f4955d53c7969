#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>

struct MHD_Connection;
struct MHD_Daemon;

namespace services {

class BackendServer;

/// Serves a backend over HTTP: a call is a POST to "/operation", with the ticket as a bearer token. One thread waits on
/// every connection at once, so a client that is slow to send its request holds nothing but its own socket, and that
/// only until the head of its request is due.
class HttpServer {
public:
    struct Options {
        std::string address = "127.0.0.1";
        /// 0 for any free one.
        int port = 0;
        /// PEM files. With them it speaks TLS.
        std::string certificateFile, keyFile;
        /// What one address may hold open at once. 0: as many as the server may.
        unsigned connectionsPerAddress = 32;
        /// From its connection, the head of a request must have come whole within this. 0: it may take its time.
        unsigned headSeconds = 10;
    };

    /// Takes the port, or throws a `std::runtime_error` that says why it cannot. Raises the process's limit of open
    /// files as far as it may go, and takes from it the most connections that it serves at once.
    HttpServer(BackendServer& backend, const Options& options);
    ~HttpServer();

    int Port() const { return m_port; }
    unsigned MostConnections() const { return m_mostConnections; }
    /// Serves until the process ends.
    void Run();

private:
    using Clock = std::chrono::steady_clock;
    struct Stopper {
        void operator()(MHD_Daemon* daemon) const;
    };
    /// A connection whose request has not shown its whole head yet.
    struct Waiting {
        Clock::time_point due;
        MHD_Connection* connection;
    };

    friend struct HttpServerCalls;
    /// Hangs up on those whose head is overdue, and gives how long until the next is due: -1 for never.
    int HangUpOnTheLate();

    BackendServer& m_backend;
    Clock::duration m_headTime;
    /// By the order they came in, which is that of their deadlines too.
    std::map<uint64_t, Waiting> m_waiting;
    uint64_t m_arrivals = 0;
    unsigned m_mostConnections = 0;
    /// The library reads them from here while it serves.
    std::string m_certificate, m_key;
    int m_port;
    std::unique_ptr<MHD_Daemon, Stopper> m_daemon;
};

} // namespace services
