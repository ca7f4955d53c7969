/*
 * Runs HTTP requests on a worker and turns every outcome, failures included, into a `WebReply`.
 * `Get`, `Head` and `Post` go through `Start`, which fixes one deadline for the whole call;
 * `Perform` then alternates `Exchange` and `Redirect` until a reply is final. Helpers below
 * `Perform` report failure by throwing, and it catches that and fills in the error text.
 */
#include "services/web/Web.h"

#include <httplib.h>

namespace services::Web {
namespace {

constexpr int kMostRedirections = 5;
constexpr std::string_view kPlainScheme = "http://";
constexpr std::string_view kSecureScheme = "https://";

struct Call {
    std::string method;
    std::string url;
    std::string form;
    Worker::Clock::time_point deadline;
};

std::string Encode(const WebForm& form) {
    std::string body;
    // The pairs a=1 and b="x y" become "a=1&b=x%20y".
    for (const auto& [name, value] : form)
        body += (body.empty() ? "" : "&") + Web::EscapeURL(name) + "=" + Web::EscapeURL(value);
    return body;
}

/// Scheme, host and port.
std::string OriginOf(const std::string& url) {
    if (!url.starts_with(kPlainScheme) && !url.starts_with(kSecureScheme))
        throw std::runtime_error("The address must begin with http:// or https://");
    // The search starts behind the scheme's own slashes. Without a path or query the whole address
    // is the origin.
    return url.substr(0, url.find_first_of("/?", url.find("//") + 2));
}

httplib::Request RequestOf(const Call& call) {
    httplib::Request request;
    request.method = call.method;
    request.path = call.url.substr(OriginOf(call.url).size());
    // An address may go straight from host to query: "?q=1" is requested as "/?q=1".
    if (!request.path.starts_with('/')) request.path.insert(0, "/");
    if (call.method == "POST") {
        request.set_header("Content-Type", "application/x-www-form-urlencoded");
        request.body = call.form;
    }
    return request;
}

/// One request and its reply. Throws when there is none.
httplib::Response Exchange(const Call& call, Worker& worker) {
    const auto timeLeft = std::chrono::ceil<Timeout>(call.deadline - Worker::Clock::now());
    if (timeLeft <= Timeout::zero() || worker.IsInterrupted()) throw std::runtime_error("Request timeout");

    httplib::Client client(OriginOf(call.url));
    if (!client.is_valid()) throw std::runtime_error("The address cannot be used");
    client.enable_server_certificate_verification(true);
    // The path goes out as the caller wrote it, so values in it must already have passed through
    // `EscapeURL`.
    client.set_url_encode(false);
    client.set_connection_timeout(timeLeft);
    client.set_read_timeout(timeLeft);
    client.set_write_timeout(timeLeft);
    client.set_socket_options([&worker](int socket) { worker.Watch(socket); });

    std::string body;
    httplib::Request request = RequestOf(call);
    request.content_receiver = [&](const char* bytes, size_t count, uint64_t, uint64_t) {
        body.append(bytes, count);
        // The client's timeouts bound single waits, so a reply that trickles in could outlast them
        // all; checking the deadline at each chunk stops it. Returning false cancels the request.
        return body.size() <= kLongestBody && Worker::Clock::now() < call.deadline;
    };

    httplib::Result result = client.send(request);
    // Comes before the test of `result`, since a cancelled request fails too and would hide the
    // real reason.
    if (body.size() > kLongestBody) throw std::runtime_error("The reply is too long");
    if (!result) {
        const bool late = Worker::Clock::now() >= call.deadline;
        throw std::runtime_error(late ? "Request timeout" : httplib::to_string(result.error()));
    }
    // With a content receiver the client leaves the response's own body unfilled.
    result->body = std::move(body);
    return *result;
}

/// Turns `call` into the one that `response` redirects to. Returns false if there is none that may be made.
bool Redirect(Call& call, const httplib::Response& response) {
    std::string target = response.get_header_value("Location");
    if (response.status / 100 != 3 || target.empty()) return false;
    if (target.starts_with('/')) target.insert(0, OriginOf(call.url));
    // A call that began encrypted never continues in plain text.
    if (call.url.starts_with(kSecureScheme) && !target.starts_with(kSecureScheme)) return false;

    if (call.method == "POST") {
        // These two statuses ask for the same method and body again. The form is not sent twice,
        // so such a reply is returned as it is, with the error "HTTP 307" or "HTTP 308". After
        // other redirections the POST goes on as a GET, for which `RequestOf` leaves out the form.
        const bool wantsFormAgain = response.status == 307 || response.status == 308;
        if (wantsFormAgain) return false;
        call.method = "GET";
    }
    call.url = std::move(target);
    return true;
}

WebReply Perform(Call call, Worker& worker) {
    try {
        httplib::Response response = Exchange(call, worker);
        // At most six exchanges. If the sixth reply redirects as well, it is returned with its 3xx
        // status as an error.
        for (int i = 0; i < kMostRedirections && Redirect(call, response); ++i) response = Exchange(call, worker);

        const bool succeeded = response.status / 100 == 2;
        return {response.status, std::move(response.body), succeeded ? "" : fmt::format("HTTP {}", response.status)};
    } catch (const std::exception& failure) {
        return {.error = failure.what()};
    }
}

WebRequest Start(std::string method, std::string url, std::string form, Timeout timeout) {
    // The clock starts here and not on the worker, so redirections share the time that is left
    // instead of each getting the full timeout.
    const Call call{std::move(method), std::move(url), std::move(form), Worker::Clock::now() + timeout};
    return WebRequest([call](Worker& worker) { return Perform(call, worker); });
}

} // namespace

WebRequest Get(std::string url, Timeout timeout) {
    return Start("GET", std::move(url), {}, timeout);
}

WebRequest Head(std::string url, Timeout timeout) {
    return Start("HEAD", std::move(url), {}, timeout);
}

std::string EscapeURL(std::string_view text) {
    std::string escaped;
    for (const unsigned char byte : text) {
        // The bound at 0x80 keeps the locale from declaring other bytes letters. Every byte of a
        // multi-byte character is escaped by itself: C3 A9 gives "%C3%A9".
        const bool plain = (byte < 0x80 && std::isalnum(byte)) || byte == '-' || byte == '.' || byte == '_';
        escaped += plain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

WebRequest Post(std::string url, const WebForm& form, Timeout timeout) {
    return Start("POST", std::move(url), Encode(form), timeout);
}

} // namespace services::Web
