#include "services/backend/HttpTransport.h"

#include "engine/json/Json.h"
#include "support/BackendProcess.h"
#include "support/EngineTest.h"
#include "support/LoopbackServers.h"

namespace services {
namespace {

using namespace engine;
using HttpTransportTest = EngineTest;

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

TEST_F(HttpTransportTest, TheRealServerRefusesAnOversizedRequestAndServesOn) {
    const BackendProcess server(m_folder / "server");
    EXPECT_EQ(ErrorOf(server.Url(), {"login", "", std::string(2 * Call::kMostBytes, ' ')}), "RequestTooLarge");
    EXPECT_EQ(ErrorOf(server.Url()), "InvalidTicket");
}

} // namespace
} // namespace services
