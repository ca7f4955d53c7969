/*
 * Checks what a caller of HttpTransport hears when a URL is forbidden or a server is untrusted,
 * down or busy. A forbidden URL throws from the constructor; later failures arrive as JSON like a
 * server's own reply, so the tests read error, message and retryAfter from what get() waits for.
 */
#include "services/backend/HttpTransport.h"

#include "engine/json/Json.h"
#include "support/BackendProcess.h"
#include "support/EngineTest.h"
#include "support/LoopbackServers.h"

namespace services {
namespace {

using namespace engine;
using HttpTransportTest = EngineTest;

// An empty result means only that no error was named: a reply that does not parse is replaced by
// an empty Json.
std::string ErrorOf(const std::string& url, const Call& call = {"time", "", "{}"}, const std::string& trusted = "") {
    return Json::Parse(HttpTransport(url, trusted).Send(call).get()).value_or(Json()).Text("error");
}

TEST_F(HttpTransportTest, PlainHttpGoesOnlyToThisMachine) {
    for (const char* url : {"http://example.invalid", "http://127.0.0.1.example.invalid", "http://10.0.0.1:80",
                            "http://localhost@example.invalid", "ftp://127.0.0.1", "127.0.0.1"})
        EXPECT_THROW(HttpTransport(url, ""), StartupError) << url;
    for (const char* url : {"http://localhost:1", "http://127.0.0.9:1/", "http://[::1]:1", "https://example.invalid"})
        EXPECT_NO_THROW(HttpTransport(url, "")) << url;
}

TEST_F(HttpTransportTest, NothingIsSentToAServerWhoseCertificateIsNotTrusted) {
    const std::string certificate = m_folder / "server.pem";
    WebServer server(certificate);
    // The untrusted call goes first, so the empty request list shows that it ended before anything
    // was sent. The same server then answers once its certificate is given.
    EXPECT_EQ(ErrorOf(server.Url()), "ServiceUnavailable");
    EXPECT_THAT(server.Requests(), testing::IsEmpty());
    EXPECT_EQ(ErrorOf(server.Url(), {"time", "", "{}"}, certificate), "");
    EXPECT_EQ(server.Requests().size(), 1);
}

TEST_F(HttpTransportTest, AServerThatIsDownIsUnavailable) {
    EXPECT_EQ(ErrorOf(RawServer(RawServer::Manner::Refusing).Url()), "ServiceUnavailable");
    EXPECT_EQ(ErrorOf(RawServer("nonsense").Url()), "ServiceUnavailable");
    WebServer proxy;
    proxy.Give({{.body = "Bad gateway", .status = 502}});
    EXPECT_EQ(ErrorOf(proxy.Url()), "ServiceUnavailable");
}

TEST_F(HttpTransportTest, AServerThatTurnsACallAwayIsBusyAndOneThatCannotBeReachedIsNot) {
    // As "error: message (N s)", N being how long the game waits before it logs in again, or 0 for not at all.
    const auto told = [](const std::string& url) {
        const Json reply = Json::Parse(HttpTransport(url, "").Send({"login", "", "{}"}).get()).value_or(Json());
        const Json* retryAfter = reply.Find("retryAfter");
        return fmt::format("{}: {} ({} s)", reply.Text("error"), reply.Text("message"),
                           retryAfter ? retryAfter->Dump() : "0");
    };
    EXPECT_EQ(told(RawServer(RawServer::Manner::Refusing).Url()), "ServiceUnavailable: Connection (0 s)");
    // Hung up on once connected, with no word, as the HTTP library of the server does past its limits.
    const RawServer hangingUp("");
    // Its reply read, or its request's end written, when it hangs up.
    EXPECT_THAT(told(hangingUp.Url()),
                testing::AnyOf("ServiceUnavailable: Read (5 s)", "ServiceUnavailable: Write (5 s)"));
    // The same hang-up now falls within the TLS handshake, so it has another name but still counts
    // as busy.
    EXPECT_EQ(told("https://" + hangingUp.Address()), "ServiceUnavailable: SSLConnection (5 s)");
    const std::string certificate = m_folder / "server.pem";
    EXPECT_EQ(told(WebServer(certificate).Url()), "ServiceUnavailable: SSLServerVerification (0 s)");

    WebServer proxy;
    // Handed out in this order, one for each call below. A 503 without readable JSON gets the
    // default 5 s, a 502 gets no wait, and a 503 with the backend's JSON keeps its own message and
    // 42 s.
    proxy.Give(
        {{.body = "<html>Busy</html>", .status = 503},
         {.body = "Bad gateway", .status = 502},
         {.body = R"({"code":1123,"error":"ServiceUnavailable","message":"Busy.","retryAfter":42})", .status = 503}});
    EXPECT_EQ(told(proxy.Url()), "ServiceUnavailable: HTTP 503 (5 s)");
    EXPECT_EQ(told(proxy.Url()), "ServiceUnavailable: HTTP 502 (0 s)");
    EXPECT_EQ(told(proxy.Url()), "ServiceUnavailable: Busy. (42 s)");
}

TEST_F(HttpTransportTest, TheRealServerRefusesAnOversizedRequestAndServesOn) {
    const BackendProcess server(m_folder / "server");
    // The second call shows that the refusal did not stop the server.
    EXPECT_EQ(ErrorOf(server.Url(), {"login", "", std::string(2 * Call::kMostBytes, ' ')}), "RequestTooLarge");
    EXPECT_EQ(ErrorOf(server.Url()), "InvalidTicket");
}

} // namespace
} // namespace services
