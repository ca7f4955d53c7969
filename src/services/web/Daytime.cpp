/*
 * Asks a time server for the date over a plain TCP connection, on a worker's thread. `Ask` wraps
 * `Fetch` in a job; `Fetch` resolves the address, tries its peers in turn, pauses, reads until the
 * server closes the stream and hands the text to `Parse`. The sockets do not block, so that each
 * wait goes through `WaitFor`, where the deadline and the interruption are checked.
 */
#include "services/web/Daytime.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace services::Daytime {
namespace {

constexpr size_t kLongestReply = 512;
constexpr std::string_view kPattern = "yy-MM-dd HH:mm:ss";

/// A connection whose every wait ends at a deadline or at its worker's interruption.
class Connection {
public:
    using Deadline = Worker::Clock::time_point;

    Connection(const addrinfo& peer, Worker& worker)
        : m_peer(peer),
          m_worker(worker),
          m_socket(socket(peer.ai_family, peer.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, peer.ai_protocol)) {}
    ~Connection() {
        if (m_socket >= 0) close(m_socket);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // A socket that could not be made is -1, on which `connect` fails, so the constructor need not
    // check it.
    bool Open(Deadline deadline) {
        if (connect(m_socket, m_peer.ai_addr, m_peer.ai_addrlen) != 0 && errno != EINPROGRESS) return false;
        m_worker.Watch(m_socket);
        // A failed connection also becomes writable, so only SO_ERROR tells whether it was made.
        int error = 0;
        socklen_t size = sizeof(error);
        return WaitFor(POLLOUT, deadline) && getsockopt(m_socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && !error;
    }

    /// Nothing unless the peer ends the stream in time, and within `kLongestReply` bytes.
    std::optional<std::string> ReadToEnd(Deadline deadline) {
        std::string text;
        std::array<char, kLongestReply> buffer;
        // A reply of exactly 512 bytes still goes round once more to see the stream end; one of
        // 513 leaves the loop and is discarded.
        while (text.size() <= kLongestReply && WaitFor(POLLIN, deadline)) {
            const ssize_t count = recv(m_socket, buffer.data(), buffer.size(), 0);
            if (count == 0) return text;
            if (count < 0) break;
            text.append(buffer.data(), count);
        }
        return std::nullopt;
    }

private:
    bool WaitFor(short events, Deadline deadline) const {
        // Rounded up, so that the last fraction of a millisecond still counts as time left. A
        // negative timeout would make `poll` wait forever, hence the test for `left > 0`.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Worker::Clock::now()).count();
        pollfd watched{m_socket, events};
        return left > 0 && poll(&watched, 1, static_cast<int>(left)) > 0 && !m_worker.IsInterrupted();
    }

    const addrinfo& m_peer;
    Worker& m_worker;
    int m_socket;
};

using Peers = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

/// Null for an address without a port, or an unknown host.
Peers Resolve(const std::string& address) {
    const size_t colon = address.rfind(':');
    // The port must be digits: service names are not looked up.
    const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* first = nullptr;
    const bool found = colon != std::string::npos &&
                       getaddrinfo(address.substr(0, colon).c_str(), &address[colon + 1], &hints, &first) == 0;
    return {found ? first : nullptr, freeaddrinfo};
}

std::optional<engine::Date> Fetch(const std::string& address, Timing timing, Worker& worker) {
    const Peers peers = Resolve(address);
    // The first peer that connects decides the outcome: if its reply is bad or late, no other is
    // tried. Each peer has the full timeout for connecting.
    for (const addrinfo* peer = peers.get(); peer && !worker.IsInterrupted(); peer = peer->ai_next) {
        Connection connection(*peer, worker);
        if (!connection.Open(Worker::Clock::now() + timing.timeout)) continue;
        if (!worker.Pause(timing.pause)) break;
        return Parse(connection.ReadToEnd(Worker::Clock::now() + timing.timeout).value_or(""));
    }
    return std::nullopt;
}

} // namespace

Query Ask(std::string address, Timing timing) {
    return Query([address = std::move(address), timing](Worker& worker) { return Fetch(address, timing, worker); });
}

std::optional<engine::Date> Parse(std::string_view reply) {
    const size_t space = reply.find(' ');
    // The 17 characters of the pattern must follow the space. In "59277 21-03-04 10:20:30" the
    // space is at 5 and the size is 23, so 18 remain, just enough; the result is parsed from
    // "2021-03-04 10:20:30".
    if (space == std::string_view::npos || reply.size() - space <= kPattern.size()) return std::nullopt;
    return engine::Date::Parse("20" + std::string(reply.substr(space + 1, kPattern.size())));
}

} // namespace services::Daytime
