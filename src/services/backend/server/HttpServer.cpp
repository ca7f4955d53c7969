#include "services/backend/server/HttpServer.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>

#include <microhttpd.h>

#include "services/backend/server/BackendServer.h"

namespace services {
namespace {

constexpr const char* kJson = "application/json";
constexpr std::string_view kBearer = "Bearer ";
constexpr unsigned kOk = MHD_HTTP_OK, kBadRequest = MHD_HTTP_BAD_REQUEST, kPayloadTooLarge = MHD_HTTP_CONTENT_TOO_LARGE;
/// A connection that sends nothing for this long is closed.
constexpr unsigned kIdleSeconds = 10;
/// What a connection may hold at once. It bounds the head of a request, which must fit whole.
constexpr size_t kConnectionBytes = size_t{32} * 1024;

/// One request, from its head to its reply.
struct Exchange {
    Call call;
    bool tooLarge = false;
};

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

MHD_Result Refuse(MHD_Connection* connection, unsigned status) {
    const ErrorCode code = status == kPayloadTooLarge ? ErrorCode::RequestTooLarge : ErrorCode::InvalidParams;
    return Answer(connection, status, ErrorReply({code, fmt::format("HTTP {}", status)}));
}

std::string HeaderOf(MHD_Connection* connection, const char* name) {
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value ? value : "";
}

/// The head has come: turns away whatever is no call, before a body is read for it.
MHD_Result Begin(MHD_Connection* connection, std::string_view path, std::string_view method, void** state) {
    if (method != MHD_HTTP_METHOD_POST || !path.starts_with('/') ||
        HeaderOf(connection, MHD_HTTP_HEADER_CONTENT_TYPE).starts_with("multipart/form-data"))
        return Refuse(connection, kBadRequest);

    auto* exchange = new Exchange{.call = {.operation = std::string(path.substr(1))}};
    if (const std::string header = HeaderOf(connection, MHD_HTTP_HEADER_AUTHORIZATION); header.starts_with(kBearer))
        exchange->call.ticket = header.substr(kBearer.size());
    *state = exchange;
    return MHD_YES;
}

/// Called when the head has come, for each piece of the body, and once more at its end.
MHD_Result Handle(void* backend, MHD_Connection* connection, const char* path, const char* method, const char*,
                  const char* bytes, size_t* count, void** state) {
    if (!*state) return Begin(connection, path, method, state);
    auto& exchange = *static_cast<Exchange*>(*state);
    if (*count > 0) {
        // Counted as it comes, since a chunked body does not tell its size beforehand. A body that is too large is
        // still read to its end, and dropped, so that a sender who writes it all before reading hears why.
        if (!exchange.tooLarge) exchange.call.body.append(bytes, *count);
        if (exchange.call.body.size() > Call::kMostBytes) {
            exchange.tooLarge = true;
            exchange.call.body.clear();
        }
        *count = 0;
        return MHD_YES;
    }
    if (exchange.tooLarge) return Refuse(connection, kPayloadTooLarge);
    return Answer(connection, kOk, static_cast<BackendServer*>(backend)->Serve(exchange.call));
}

void Finish(void*, MHD_Connection*, void** state, MHD_RequestTerminationCode) {
    delete static_cast<Exchange*>(*state);
    *state = nullptr;
}

} // namespace

void HttpServer::Stopper::operator()(MHD_Daemon* daemon) const {
    MHD_stop_daemon(daemon);
}

HttpServer::HttpServer(BackendServer& backend, const Options& options) : m_backend(backend) {
    const bool secure = !options.certificateFile.empty();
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
    };
    if (secure) {
        settings.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0, m_certificate.data()});
        settings.push_back({MHD_OPTION_HTTPS_MEM_KEY, 0, m_key.data()});
    }
    settings.push_back({MHD_OPTION_END, 0, nullptr});
    m_daemon.reset(MHD_start_daemon(flags, 0, nullptr, nullptr, &Handle, &m_backend, MHD_OPTION_ARRAY, settings.data(),
                                    MHD_OPTION_END));
    if (!m_daemon) {
        close(listener);
        throw std::runtime_error(secure ? "The certificate or its key cannot be used."
                                        : fmt::format("Cannot serve on {}:{}.", options.address, options.port));
    }
}

HttpServer::~HttpServer() = default;

void HttpServer::Run() {
    while (MHD_run_wait(m_daemon.get(), -1) == MHD_YES) {
    }
    throw std::runtime_error("The server stopped serving.");
}

} // namespace services
