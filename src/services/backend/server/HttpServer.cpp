#include "services/backend/server/HttpServer.h"

#include <httplib.h>

#include "services/backend/server/BackendServer.h"

namespace services {
namespace {

constexpr const char* kJson = "application/json";
constexpr std::string_view kBearer = "Bearer ";
constexpr int kBadRequest = 400, kPayloadTooLarge = 413;

std::unique_ptr<httplib::Server> MakeServer(const HttpServer::Options& options) {
    if (options.certificateFile.empty()) return std::make_unique<httplib::Server>();
    auto server = std::make_unique<httplib::SSLServer>(options.certificateFile.c_str(), options.keyFile.c_str());
    if (!server->is_valid()) throw std::runtime_error("The certificate or its key cannot be used.");
    return server;
}

/// The library's default would let a second server share the port unnoticed.
void SetSocketOptions(int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
}

void Serve(BackendServer& backend, const httplib::Request& request, httplib::Response& response,
           const httplib::ContentReader& readBody) {
    Call call{.operation = request.path.substr(1)};
    if (const std::string header = request.get_header_value("Authorization"); header.starts_with(kBearer))
        call.ticket = header.substr(kBearer.size());

    // Counted as it comes, since a chunked or compressed body does not tell its size beforehand.
    const auto receive = [&call](const char* bytes, size_t count) {
        return call.body.append(bytes, count).size() <= Call::kMostBytes;
    };
    if (!request.is_multipart_form_data() && readBody(receive)) {
        response.set_content(backend.Serve(call), kJson);
    } else if (response.status != kPayloadTooLarge) {
        response.status = call.body.size() > Call::kMostBytes ? kPayloadTooLarge : kBadRequest;
    }
}

void ExplainFailure(const httplib::Request&, httplib::Response& response) {
    const ErrorCode code = response.status == kPayloadTooLarge ? ErrorCode::RequestTooLarge : ErrorCode::InvalidParams;
    response.set_content(ErrorReply({code, fmt::format("HTTP {}", response.status)}), kJson);
}

/// Turns away whatever is no call, before the library reads a body for it.
httplib::Server::HandlerResponse RefuseOtherMethods(const httplib::Request& request, httplib::Response& response) {
    if (request.method == "POST" && request.path.starts_with('/')) return httplib::Server::HandlerResponse::Unhandled;
    response.status = kBadRequest;
    return httplib::Server::HandlerResponse::Handled;
}

} // namespace

HttpServer::HttpServer(BackendServer& backend, const Options& options)
    : m_server(MakeServer(options)), m_port(options.port) {
    m_server->set_socket_options(SetSocketOptions);
    m_server->set_tcp_nodelay(true);
    m_server->set_keep_alive_max_count(1);
    m_server->set_payload_max_length(Call::kMostBytes);
    m_server->set_pre_routing_handler(RefuseOtherMethods);
    m_server->set_error_handler(httplib::Server::Handler(ExplainFailure));
    m_server->Post(R"([\s\S]*)",
                   [&backend](const httplib::Request& request, httplib::Response& response,
                              const httplib::ContentReader& readBody) { Serve(backend, request, response, readBody); });

    if (m_port == 0) {
        m_port = m_server->bind_to_any_port(options.address);
    } else if (!m_server->bind_to_port(options.address, m_port)) {
        m_port = -1;
    }
    if (m_port < 0) throw std::runtime_error(fmt::format("Cannot listen on {}:{}.", options.address, options.port));
}

HttpServer::~HttpServer() = default;

void HttpServer::Run() {
    m_server->listen_after_bind();
}

} // namespace services
