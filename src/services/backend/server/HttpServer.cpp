#include "services/backend/server/HttpServer.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <optional>

#include <microhttpd.h>

#include "services/backend/server/BackendServer.h"

namespace services {
namespace {

constexpr const char* kJson = "application/json";
constexpr std::string_view kBearer = "Bearer ";
constexpr unsigned kOk = MHD_HTTP_OK, kBadRequest = MHD_HTTP_BAD_REQUEST, kPayloadTooLarge = MHD_HTTP_CONTENT_TOO_LARGE,
                   kHeadTooLarge = MHD_HTTP_REQUEST_HEADER_FIELDS_TOO_LARGE,
                   kUnavailable = MHD_HTTP_SERVICE_UNAVAILABLE;
/// A connection that sends nothing for this long is closed.
constexpr unsigned kIdleSeconds = 10;
/// The most that the head of a request may take.
constexpr size_t kMostHeadBytes = size_t{32} * 1024;
/// What a connection may hold at once. A head must fit whole, and one larger than ours is allowed still fits, to be
/// answered as a call is; only one that does not fit here is answered by the library itself.
constexpr size_t kConnectionBytes = 2 * kMostHeadBytes;
/// An address's connections that were closed for a newer one linger until the library sees their sockets shut: the
/// library refuses new ones of the address only beyond this many for each that the address may hold.
constexpr unsigned kLingeringPerHeld = 4;
/// The files that the process keeps open beside its connections: the database and its journals, the standard
/// streams, the listener and what waits on the connections, with room to spare.
constexpr rlim_t kOtherFiles = 64;
/// What a connection turned away has sent, read and dropped at a time: at most this many pieces of 4 KB.
constexpr int kMostDroppedPieces = 16;
/// A socket closed with bytes still unread resets its connection, and so does one shut both ways that receives more. A
/// reset may cost the peer a reply that it has not read yet, or fail its next write before it reads: so the sockets
/// told that the server is busy are kept this long, for the rest of their requests to come and be dropped, and this
/// many of them at most.
constexpr auto kLingering = std::chrono::milliseconds(100);
constexpr size_t kMostLingering = 128;
/// TLS 1.2 and later only: the earlier versions have known weaknesses, and every client of ours speaks 1.2.
constexpr const char* kTlsVersions = "NORMAL:-VERS-ALL:+VERS-TLS1.3:+VERS-TLS1.2";

/// One request, from its head to its reply.
struct Exchange {
    Call call;
    std::string from;
    /// Why its body is dropped as it comes, if it is: too large, or no room.
    unsigned refusal = 0;
};

/// The process's limit of open files, raised to its hard limit: only an administrator may go beyond that.
rlim_t RaiseFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return FD_SETSIZE;
    if (limit.rlim_cur != limit.rlim_max) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
    }
    return limit.rlim_cur;
}

/// What the connections may take of `files`: one at least, even where that leaves too little room for the others.
unsigned ConnectionsOf(rlim_t files) {
    const rlim_t most = std::min<rlim_t>(files, std::numeric_limits<unsigned>::max()),
                 others = kOtherFiles + kMostLingering;
    return most > others ? static_cast<unsigned>(most - others) : 1;
}

/// Reads what has come on `socket`, and drops it.
void Drop(int socket) {
    std::array<char, 4096> dropped{};
    for (int piece = 0; piece < kMostDroppedPieces && recv(socket, dropped.data(), dropped.size(), MSG_DONTWAIT) > 0;
         ++piece) {
    }
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (!file) throw std::runtime_error("The certificate or its key cannot be read: " + path);
    return text;
}

/// Bound and listening, without the library's help, which would let a second server share the port unnoticed.
int Listen(const HttpServer::Options& options) {
    const std::string where = fmt::format("{}:{}", options.address, options.port);
    addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(options.address.c_str(), std::to_string(options.port).c_str(), &hints, &found) != 0 || !found)
        throw std::runtime_error(fmt::format("Cannot listen on {}: no such address.", where));
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, freeaddrinfo);

    const int listener = socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const int yes = 1;
    if (listener < 0 || setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes)) != 0 ||
        setsockopt(listener, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes)) != 0 ||
        bind(listener, found->ai_addr, found->ai_addrlen) != 0 || listen(listener, SOMAXCONN) != 0) {
        if (listener >= 0) close(listener);
        throw std::runtime_error(fmt::format("Cannot listen on {}.", where));
    }
    return listener;
}

int PortOf(int listener) {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    const auto port = address.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(address).sin6_port
                                                    : reinterpret_cast<sockaddr_in&>(address).sin_port;
    return ntohs(port);
}

/// One call a connection, as before: the game opens a new one for each.
MHD_Result Answer(MHD_Connection* connection, unsigned status, const std::string& body) {
    MHD_Response* response =
        MHD_create_response_from_buffer(body.size(), const_cast<char*>(body.data()), MHD_RESPMEM_MUST_COPY);
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, kJson);
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    const MHD_Result queued = MHD_queue_response(connection, status, response);
    MHD_destroy_response(response);
    return queued;
}

/// What a call turned away for the server's load is told: the game tries again a little later.
BackendError Busy() {
    return {ErrorCode::ServiceUnavailable, "The server is busy. Try again later.", kLoadRetrySeconds};
}

/// The whole of an HTTP reply that says `Busy`, to be written straight to a socket.
std::string BusyReply() {
    const std::string body = ErrorReply(Busy());
    return fmt::format(
        "HTTP/1.1 503 Service Unavailable\r\nContent-Type: {}\r\nContent-Length: {}\r\n"
        "Connection: close\r\n\r\n{}",
        kJson, body.size(), body);
}

MHD_Result Refuse(MHD_Connection* connection, unsigned status) {
    if (status == kUnavailable) return Answer(connection, status, ErrorReply(Busy()));
    ErrorCode code = ErrorCode::InvalidParams;
    if (status == kPayloadTooLarge || status == kHeadTooLarge) code = ErrorCode::RequestTooLarge;
    return Answer(connection, status, ErrorReply({code, fmt::format("HTTP {}", status)}));
}

std::string HeaderOf(MHD_Connection* connection, const char* name) {
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value ? value : "";
}

/// The digits of the peer's address.
std::string AddressOf(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    std::array<char, NI_MAXHOST> digits{};
    const sockaddr* address = info ? info->client_addr : nullptr;
    if (!address) return "";
    const socklen_t length = address->sa_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
    if (getnameinfo(address, length, digits.data(), digits.size(), nullptr, 0, NI_NUMERICHOST) != 0) return "";
    return digits.data();
}

/// The head has come: turns away whatever is no call, before a body is read for it.
MHD_Result Begin(MHD_Connection* connection, std::string_view path, std::string_view method, void** state) {
    const MHD_ConnectionInfo* head = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_REQUEST_HEADER_SIZE);
    if (!head || head->header_size > kMostHeadBytes) return Refuse(connection, kHeadTooLarge);
    if (method != MHD_HTTP_METHOD_POST || !path.starts_with('/') ||
        HeaderOf(connection, MHD_HTTP_HEADER_CONTENT_TYPE).starts_with("multipart/form-data"))
        return Refuse(connection, kBadRequest);

    auto* exchange = new Exchange{.call = {.operation = std::string(path.substr(1))}, .from = AddressOf(connection)};
    if (const std::string header = HeaderOf(connection, MHD_HTTP_HEADER_AUTHORIZATION); header.starts_with(kBearer))
        exchange->call.ticket = header.substr(kBearer.size());
    *state = exchange;
    return MHD_YES;
}

/// Takes each piece of the body, within the budget, and answers at its end.
MHD_Result Continue(BackendServer& backend, ConnectionBudget& budget, ConnectionBudget::Share& share,
                    MHD_Connection* connection, const char* bytes, size_t* count, Exchange& exchange) {
    std::string& body = exchange.call.body;
    if (*count > 0) {
        // Counted as it comes, since a chunked body does not tell its size beforehand. A body that is refused is still
        // read to its end, and dropped, so that a sender who writes it all before reading hears why.
        if (exchange.refusal == 0 && body.size() + *count > Call::kMostBytes) exchange.refusal = kPayloadTooLarge;
        if (exchange.refusal == 0 && !budget.Grow(share, body, *count, Call::kMostBytes))
            exchange.refusal = kUnavailable;
        if (exchange.refusal == 0) {
            body.append(bytes, *count);
        } else {
            std::string().swap(body);
        }
        *count = 0;
        return MHD_YES;
    }
    if (exchange.refusal == 0 && budget.Overdrawn()) exchange.refusal = kUnavailable;
    if (exchange.refusal != 0) return Refuse(connection, exchange.refusal);
    const std::string reply = backend.Serve(exchange.call, exchange.from);
    // The library keeps a copy until the peer has taken it.
    budget.Charge(share, reply.size());
    return Answer(connection, kOk, reply);
}

void Finish(void*, MHD_Connection*, void** state, MHD_RequestTerminationCode) {
    delete static_cast<Exchange*>(*state);
    *state = nullptr;
}

} // namespace

/// What the library calls, with the server.
struct HttpServerCalls {
    /// Notes each connection, by a number that it holds, until it closes, and turns one away at once that does not
    /// fit in the budget.
    static void Notify(void* cls, MHD_Connection* connection, void** context, MHD_ConnectionNotificationCode code) {
        auto& server = *static_cast<HttpServer*>(cls);
        if (code == MHD_CONNECTION_NOTIFY_CLOSED) {
            auto* open = static_cast<HttpServer::Open*>(*context);
            if (!open) return;
            Arrived(server.m_head, open);
            Arrived(server.m_request, open);
            server.Release(*open);
            server.m_budget.GiveBack(open->share);
            delete open;
            *context = nullptr;
            return;
        }
        auto* open = new HttpServer::Open{.number = ++server.m_arrivals,
                                          .address = AddressOf(connection),
                                          .share = {},
                                          .admitted = false,
                                          .answered = false};
        *context = open;
        open->admitted = server.m_budget.Admit(open->share, kConnectionBytes);
        if (!open->admitted) return server.TurnAway(connection, true);
        const auto now = HttpServer::Clock::now();
        for (HttpServer::Deadline* deadline : {&server.m_head, &server.m_request}) {
            if (deadline->time <= HttpServer::Clock::duration::zero()) continue;
            deadline->waiting.emplace(open->number, HttpServer::Waiting{now + deadline->time, connection});
        }
        server.Hold(*open, connection);
    }

    /// What `deadline` waited for has come.
    static void Arrived(HttpServer::Deadline& deadline, const HttpServer::Open* open) {
        if (open) deadline.waiting.erase(open->number);
    }

    static HttpServer::Open* OpenOf(MHD_Connection* connection) {
        const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
        return info ? static_cast<HttpServer::Open*>(info->socket_context) : nullptr;
    }

    /// Called when the head has come, for each piece of the body, and once more at its end.
    static MHD_Result Handle(void* cls, MHD_Connection* connection, const char* path, const char* method, const char*,
                             const char* bytes, size_t* count, void** state) {
        auto& server = *static_cast<HttpServer*>(cls);
        HttpServer::Open* open = OpenOf(connection);
        if (!open || !open->admitted) return MHD_NO;
        if (!*state) {
            Arrived(server.m_head, open);
            const MHD_Result begun = Begin(connection, path, method, state);
            // Unless it is refused already.
            open->answered = !*state;
            return begun;
        }
        if (*count == 0) {
            Arrived(server.m_request, open);
            open->answered = true;
        }
        return Continue(server.m_backend, server.m_budget, open->share, connection, bytes, count,
                        *static_cast<Exchange*>(*state));
    }
};

void HttpServer::Stopper::operator()(MHD_Daemon* daemon) const {
    MHD_stop_daemon(daemon);
}

HttpServer::HttpServer(BackendServer& backend, const Options& options)
    : m_backend(backend),
      m_budget(options.connectionBytes),
      m_head{.time = std::chrono::seconds(options.headSeconds), .waiting = {}},
      m_request{.time = std::chrono::seconds(options.requestSeconds), .waiting = {}},
      m_holdsPerAddress(options.connectionsPerAddress),
      m_mostConnections(ConnectionsOf(RaiseFileLimit())) {
    const bool secure = !options.certificateFile.empty();
    // Over TLS nothing can be said before a handshake, which would cost what the connection is turned away to save.
    if (!secure) m_busyReply = BusyReply();
    if (secure) {
        m_certificate = ReadFile(options.certificateFile);
        m_key = ReadFile(options.keyFile);
    }
    const int listener = Listen(options);
    m_port = PortOf(listener);

    // Waited on by `Run`, which does all the work on its own thread.
    const unsigned flags = MHD_USE_EPOLL | (secure ? MHD_USE_TLS : 0);
    std::vector<MHD_OptionItem> settings{
        {MHD_OPTION_LISTEN_SOCKET, listener, nullptr},
        {MHD_OPTION_CONNECTION_TIMEOUT, kIdleSeconds, nullptr},
        {MHD_OPTION_CONNECTION_MEMORY_LIMIT, kConnectionBytes, nullptr},
        {MHD_OPTION_NOTIFY_COMPLETED, reinterpret_cast<intptr_t>(&Finish), nullptr},
        {MHD_OPTION_NOTIFY_CONNECTION, reinterpret_cast<intptr_t>(&HttpServerCalls::Notify), this},
        {MHD_OPTION_CONNECTION_LIMIT, m_mostConnections, nullptr},
        {MHD_OPTION_PER_IP_CONNECTION_LIMIT, intptr_t{kLingeringPerHeld} * options.connectionsPerAddress, nullptr},
    };
    if (secure) {
        settings.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0, m_certificate.data()});
        settings.push_back({MHD_OPTION_HTTPS_MEM_KEY, 0, m_key.data()});
        settings.push_back({MHD_OPTION_HTTPS_PRIORITIES, 0, const_cast<char*>(kTlsVersions)});
    }
    settings.push_back({MHD_OPTION_END, 0, nullptr});
    m_daemon.reset(MHD_start_daemon(flags, 0, nullptr, nullptr, &HttpServerCalls::Handle, this, MHD_OPTION_ARRAY,
                                    settings.data(), MHD_OPTION_END));
    if (!m_daemon) {
        close(listener);
        throw std::runtime_error(secure ? "The certificate or its key cannot be used."
                                        : fmt::format("Cannot serve on {}:{}.", options.address, options.port));
    }
}

HttpServer::~HttpServer() {
    for (const Lingering& socket : m_lingering) close(socket.socket);
}

unsigned HttpServer::ConnectionsInBudget() const {
    return static_cast<unsigned>(m_budget.ForConnections() / kConnectionBytes);
}

void HttpServer::Run() {
    while (MHD_run_wait(m_daemon.get(), HangUpOnTheLate()) == MHD_YES) {
    }
    throw std::runtime_error("The server stopped serving.");
}

void HttpServer::Hold(const Open& connection, MHD_Connection* handle) {
    if (m_holdsPerAddress == 0) return;
    std::map<uint64_t, MHD_Connection*>& holding = m_holding[connection.address];
    holding.emplace(connection.number, handle);
    if (holding.size() <= m_holdsPerAddress) return;
    MHD_Connection* oldest = holding.begin()->second;
    holding.erase(holding.begin());
    Open* closing = HttpServerCalls::OpenOf(oldest);
    // One whose reply is under way can only be cut short.
    TurnAway(oldest, closing && !closing->answered);
    if (closing) closing->admitted = false;
}

void HttpServer::TurnAway(MHD_Connection* connection, bool busy) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
    if (!info) return;
    const int socket = info->connect_fd;
    if (busy && !m_busyReply.empty()) {
        Drop(socket);
        // A socket's buffer takes it whole: the library has sent nothing on this one.
        send(socket, m_busyReply.data(), m_busyReply.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        const int kept = m_lingering.size() < kMostLingering ? fcntl(socket, F_DUPFD_CLOEXEC, 0) : -1;
        if (kept >= 0) {
            // The library reads on until the end of the head, and then closes it unserved; the socket kept lives on,
            // and drops the rest. Shut both ways, it would reset at the peer's next bytes.
            shutdown(socket, SHUT_WR);
            m_lingering.push_back({kept, Clock::now() + kLingering});
            return;
        }
    }
    // The library closes it when it sees the socket shut, and forgets it then.
    shutdown(socket, SHUT_RDWR);
}

void HttpServer::Release(const Open& connection) {
    const auto found = m_holding.find(connection.address);
    if (found == m_holding.end()) return;
    found->second.erase(connection.number);
    if (found->second.empty()) m_holding.erase(found);
}

int HttpServer::HangUpOnTheLate() {
    const Clock::time_point now = Clock::now();
    for (; !m_lingering.empty() && m_lingering.front().until <= now; m_lingering.pop_front()) {
        const int socket = m_lingering.front().socket;
        shutdown(socket, SHUT_RDWR);
        Drop(socket);
        close(socket);
    }
    std::optional<Clock::time_point> next;
    if (!m_lingering.empty()) next = m_lingering.front().until;
    for (Deadline* deadline : {&m_head, &m_request}) {
        auto& waiting = deadline->waiting;
        while (!waiting.empty() && waiting.begin()->second.due <= now) {
            // Too slow to be a game's: no load of the server's.
            TurnAway(waiting.begin()->second.connection, false);
            waiting.erase(waiting.begin());
        }
        if (!waiting.empty()) next = std::min(next.value_or(waiting.begin()->second.due), waiting.begin()->second.due);
    }
    if (!next) return -1;
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(*next - now).count());
}

} // namespace services
