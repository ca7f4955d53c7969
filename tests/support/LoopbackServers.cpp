/*
 * Serves prepared answers over HTTP or HTTPS, and bare TCP connections that are refused, left
 * hanging or sent fixed bytes. Ports are bound in the constructors, so an address can be used at
 * once. WebServer's handlers share answers and requests with the test under m_mutex. The
 * destructors first wake what waits, then join the thread, and only then let go of what it used.
 */
#include "support/LoopbackServers.h"

#include <httplib.h>
#include <openssl/pem.h>

namespace services {
namespace {

constexpr char kHost[] = "127.0.0.1";

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

/// For 127.0.0.1, written to `certificateFile`.
std::pair<Key, Certificate> SelfSigned(const std::filesystem::path& certificateFile) {
    Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    Certificate certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
    // Naming the subject as the issuer too is what makes the certificate self-signed.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields set above, so it must come last.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(certificateFile.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(file.get(), certificate.get());
    return {std::move(key), std::move(certificate)};
}

std::unique_ptr<httplib::Server> SelfSignedServer(const std::filesystem::path& certificateFile) {
    const auto [key, certificate] = SelfSigned(certificateFile);
    // The server's TLS context takes references of its own, so both may be freed on return.
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

int BoundSocket() {
    const int bound = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port is left at 0, which lets the system choose a free one.
    const sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (bind(bound, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
        throw std::runtime_error("no free port on loopback");
    return bound;
}

} // namespace

void WriteSelfSigned(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile) {
    const auto [key, certificate] = SelfSigned(certificateFile);
    const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(keyFile.c_str(), "w"), BIO_free);
    PEM_write_bio_PrivateKey(file.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
}

WebServer::WebServer() : m_server(std::make_unique<httplib::Server>()) {
    Listen("http");
}

WebServer::WebServer(const std::filesystem::path& certificateFile) : m_server(SelfSignedServer(certificateFile)) {
    Listen("https");
}

WebServer::~WebServer() {
    // A silent handler waits on this flag; unless it is woken first, the join below would never
    // end.
    m_stopping = true;
    m_stopping.notify_all();
    m_server->stop();
    m_thread.join();
}

void WebServer::Listen(std::string_view scheme) {
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        // Take returns a copy and gives up the lock, so a silent answer does not hold up Requests.
        const Answer answer = Take({request.method, request.path, {request.params.begin(), request.params.end()}});
        if (answer.silent) m_stopping.wait(false);
        if (!answer.location.empty()) response.set_header("Location", answer.location);
        response.status = answer.status;
        response.set_content(answer.body, "application/octet-stream");
    };
    m_server->Get(".*", handle).Post(".*", handle);
    m_origin = fmt::format("{}://{}:{}", scheme, kHost, m_server->bind_to_any_port(kHost));
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // Until it runs, it would not hear a request to stop.
    while (!m_server->is_running()) std::this_thread::yield();
}

void WebServer::Give(std::deque<Answer> answers) {
    const std::lock_guard lock(m_mutex);
    m_answers = std::move(answers);
}

std::vector<WebServer::Request> WebServer::Requests() const {
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

WebServer::Answer WebServer::Take(Request request) {
    const std::lock_guard lock(m_mutex);
    m_requests.push_back(std::move(request));
    // Given A and B, three requests get A, B and B. The last answer stays, so the list never runs
    // empty, provided that Give got at least one.
    Answer answer = m_answers.front();
    if (m_answers.size() > 1) m_answers.pop_front();
    return answer;
}

RawServer::RawServer(Manner manner) : m_socket(BoundSocket()) {
    // A refusing server stops here: its socket holds the port but never listens.
    if (manner == Manner::Silent) Listen(std::nullopt);
}

RawServer::RawServer(std::string reply) : m_socket(BoundSocket()) {
    Listen(std::move(reply));
}

RawServer::~RawServer() {
    // This makes the waiting accept4 fail, which ends the loop. The sockets are closed only after
    // the join, as the thread may use them until then.
    shutdown(m_socket, SHUT_RDWR);
    if (m_thread.joinable()) m_thread.join();
    for (const int peer : m_peers) close(peer);
    close(m_socket);
}

std::string RawServer::Address() const {
    sockaddr_in address{};
    socklen_t size = sizeof(address);
    getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size);
    return fmt::format("{}:{}", kHost, ntohs(address.sin_port));
}

void RawServer::Listen(std::optional<std::string> reply) {
    listen(m_socket, SOMAXCONN);
    m_thread = std::thread([this, reply] {
        for (int peer; (peer = accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            m_peers.push_back(peer);
            ++m_connections;
            // A silent server leaves the peer open and unanswered until the destructor closes it.
            if (!reply) continue;
            send(peer, reply->data(), reply->size(), MSG_NOSIGNAL);
            // Ends the reply but not the connection: a full close with the request still unread
            // could reset it and lose the reply.
            shutdown(peer, SHUT_WR);
        }
    });
}

} // namespace services
