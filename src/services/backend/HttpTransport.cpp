#include "services/backend/HttpTransport.h"

#include <regex>

#include <httplib.h>

#include "engine/core/Engine.h"
#include "engine/json/Json.h"
#include "services/web/Worker.h"

namespace services {
namespace {

using namespace std::chrono_literals;

constexpr auto kConnectTimeout = 3s;
constexpr auto kReplyTimeout = 8s;
constexpr auto kStopInterval = 10ms;
constexpr size_t kMostReplyBytes = 16 * Call::kMostBytes;
constexpr int kHttpPort = 80, kHttpsPort = 443;
constexpr int kFirstServerFailure = 500, kServiceUnavailable = 503;

/// Whether a call that brought no reply reached a server that would not take it: one that hung up, or kept silent,
/// once connected. Only a server that cannot be reached at all, or one whose certificate fails, is no server to try
/// again.
bool IsTurnedAway(httplib::Error error) {
    using enum httplib::Error;
    return error == Read || error == Write || error == SSLConnection;
}

/// A reply of a server failure that is one of the backend's own errors, which tells more than its status.
bool IsBackendError(const std::string& reply) {
    const std::optional<engine::Json> json = engine::Json::Parse(reply);
    const engine::Json* code = json ? json->Find("code") : nullptr;
    return code && code->Number();
}

bool IsLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    return host == "localhost" || host == "::1";
}

std::unique_ptr<httplib::ClientImpl> Connect(const std::string& url) {
    const std::regex form(R"((https?)://(?:\[([0-9a-fA-F:]+)\]|([A-Za-z0-9.-]+))(?::([0-9]{1,5}))?/?)");
    std::smatch parts;
    if (!std::regex_match(url, parts, form))
        throw engine::StartupError("Write the backend's address as https://host or https://host:port.");
    const bool secure = parts[1] == "https";
    const std::string host = parts[2].matched ? parts[2] : parts[3];
    const int port = parts[4].matched ? std::stoi(parts[4]) : secure ? kHttpsPort : kHttpPort;

    if (secure) return std::make_unique<httplib::SSLClient>(host, port);
    if (!IsLoopback(host)) throw engine::StartupError("A backend on another machine must be reached over https.");
    return std::make_unique<httplib::ClientImpl>(host, port);
}

} // namespace

HttpTransport::HttpTransport(const std::string& url, const std::string& certificateFile) : m_client(Connect(url)) {
    m_client->enable_server_certificate_verification(true);
    if (!certificateFile.empty()) m_client->set_ca_cert_path(certificateFile);
    m_client->set_connection_timeout(kConnectTimeout);
    m_client->set_read_timeout(kReplyTimeout);
    m_client->set_write_timeout(kReplyTimeout);
    m_client->set_tcp_nodelay(true);
    m_worker = std::async(std::launch::async, &HttpTransport::Work, this);
}

HttpTransport::~HttpTransport() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_one();
    // A call that was just about to begin escapes one stop.
    while (m_worker.wait_for(kStopInterval) != std::future_status::ready) m_client->stop();
}

std::future<std::string> HttpTransport::Send(Call call) {
    const std::lock_guard lock(m_mutex);
    m_changed.notify_one();
    return m_jobs.emplace_back(Job{std::move(call), {}}).reply.get_future();
}

void HttpTransport::Work() {
    BlockBrokenPipeSignal();
    while (true) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        if (m_stopping) return;
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        Run(std::move(job));
    }
}

void HttpTransport::Run(Job job) {
    httplib::Request request;
    request.method = "POST";
    request.path = "/" + job.call.operation;
    request.set_header("Content-Type", "application/json");
    if (!job.call.ticket.empty()) request.set_header("Authorization", "Bearer " + job.call.ticket);
    request.body = std::move(job.call.body);
    std::string reply;
    request.content_receiver = [&reply](const char* bytes, size_t count, uint64_t, uint64_t) {
        return reply.append(bytes, count).size() <= kMostReplyBytes;
    };

    const httplib::Result result = m_client->send(request);
    if (result && (result->status < kFirstServerFailure || IsBackendError(reply)))
        return job.reply.set_value(std::move(reply));

    // Turned away for its load, by the backend or by what stands before it: the game may try again a little later.
    const bool busy = result ? result->status == kServiceUnavailable : IsTurnedAway(result.error());
    const std::string failure = ErrorReply({ErrorCode::ServiceUnavailable,
                                            result ? fmt::format("HTTP {}", result->status) : to_string(result.error()),
                                            busy ? kLoadRetrySeconds : 0});
    // The calls behind this one fail with it, or each would wait out a time-out of its own.
    const std::lock_guard lock(m_mutex);
    job.reply.set_value(failure);
    for (Job& waiting : m_jobs) waiting.reply.set_value(failure);
    m_jobs.clear();
}

} // namespace services
