#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "services/backend/server/ConnectionBudget.h"

struct MHD_Connection;
struct MHD_Daemon;

namespace services {

class BackendServer;

/// Serves a backend over HTTP: a call is a POST to "/operation", with the ticket as a bearer token. One thread waits on
/// every connection at once, so a client that is slow to send its request holds nothing but its own socket, and that
/// only until the head of its request, and then the whole request, is due.
class HttpServer {
public:
    struct Options {
        std::string address = "127.0.0.1";
        /// 0 for any free one.
        int port = 0;
        /// PEM files. With them it speaks TLS.
        std::string certificateFile, keyFile;
        /// The connections that one address may hold open at once, whether its request is still coming or its reply
        /// is still going: past them, a new one closes the address's oldest, so that held connections never keep out
        /// another call from behind the same address. The oldest is told that the server is busy, unless its reply
        /// has begun. 0: as many as the server may.
        unsigned connectionsPerAddress = 32;
        /// From its connection, the head of a request must have come whole within this. 0: it may take its time.
        unsigned headSeconds = 10;
        /// From its connection, the whole request, its body too, must have come within this. 0: it may take its time.
        unsigned requestSeconds = 60;
        /// What all connections together may hold: the buffers of each, and the requests and replies they carry. Past
        /// it new connections are told at once that the server is busy, and closed. 0: as much as they take.
        size_t connectionBytes = size_t{96} * 1024 * 1024;
    };

    /// Takes the port, or throws a `std::runtime_error` that says why it cannot. Raises the process's limit of open
    /// files as far as it may go, and takes from it the most connections that it serves at once.
    HttpServer(BackendServer& backend, const Options& options);
    ~HttpServer();

    int Port() const { return m_port; }
    unsigned MostConnections() const { return m_mostConnections; }
    /// Of them, how many can hold the most that one may, within the connections' memory. 0: no limit.
    unsigned ConnectionsInBudget() const;
    /// Serves until the process ends.
    void Run();

private:
    using Clock = std::chrono::steady_clock;
    struct Stopper {
        void operator()(MHD_Daemon* daemon) const;
    };
    /// What the server keeps of each connection while it is open.
    struct Open {
        uint64_t number;
        std::string address;
        ConnectionBudget::Share share;
        /// Whether it is served: it fitted in the budget, and was not closed for a newer one of its address.
        bool admitted;
        /// Whether the library has a reply to send for it.
        bool answered = false;
    };
    /// A connection whose request has not come as far as it must yet.
    struct Waiting {
        Clock::time_point due;
        MHD_Connection* connection;
    };
    /// The connections that must have sent something within the same time of connecting: by the order they came in,
    /// which is that of their deadlines too.
    struct Deadline {
        Clock::duration time;
        std::map<uint64_t, Waiting> waiting;
    };

    /// A socket turned away that is kept open a moment after its reply.
    struct Lingering {
        int socket;
        Clock::time_point until;
    };

    friend struct HttpServerCalls;
    /// Closes a connection that will not be served. If it is `busy`, the server's load is why, and over plain HTTP it
    /// says so first, past the library, which must have sent nothing on it yet.
    void TurnAway(MHD_Connection* connection, bool busy);
    /// Notes a new connection of its address, and closes the address's oldest one if it has too many.
    void Hold(const Open& connection, MHD_Connection* handle);
    /// It has closed.
    void Release(const Open& connection);
    /// Hangs up on those whose head or request is overdue, closes the lingering sockets whose time is up, and gives
    /// how long until the next is due: -1 for never.
    int HangUpOnTheLate();

    BackendServer& m_backend;
    ConnectionBudget m_budget;
    Deadline m_head, m_request;
    /// For each address, its open connections, the oldest first.
    std::map<std::string, std::map<uint64_t, MHD_Connection*>> m_holding;
    unsigned m_holdsPerAddress;
    uint64_t m_arrivals = 0;
    unsigned m_mostConnections = 0;
    /// What a connection turned away for the server's load is told, written straight to its socket: nothing over TLS.
    std::string m_busyReply;
    /// The oldest first.
    std::deque<Lingering> m_lingering;
    /// The library reads them from here while it serves.
    std::string m_certificate, m_key;
    int m_port;
    std::unique_ptr<MHD_Daemon, Stopper> m_daemon;
};

} // namespace services
