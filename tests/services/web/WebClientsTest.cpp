/*
 * Runs the Web and Daytime clients against servers on this machine that answer from a script,
 * refuse, stay silent or send nonsense. Each request is a job that runs on its own while ResultOf
 * waits for it. Replies are queued with Give before the request that is to meet them, and Requests
 * then shows what really reached the server.
 */
#include "services/web/Daytime.h"
#include "services/web/Web.h"
#include "support/WebClientTest.h"

namespace services {
namespace {

using namespace std::chrono_literals;
using engine::Date;
using testing::IsEmpty;
using testing::SizeIs;

class WebClientsTest : public WebClientTest {
protected:
    // IsDone is asked again after the wait, so a job that is still unfinished gives a default T
    // instead of a result that is not there.
    template <class T>
    T ResultOf(const Job<T>& job) {
        Await([&] { return job.IsDone(); });
        return job.IsDone() ? *job.Result() : T();
    }

    RawServer m_refusing{RawServer::Manner::Refusing};
    RawServer m_silent{RawServer::Manner::Silent};
};

TEST_F(WebClientsTest, PostsAFormWithEveryByteIntact) {
    m_server.Give({{"stored"}});
    // Unescaped, the & would split the value in two, the + would arrive as a space and %41 as A.
    const WebReply reply = ResultOf(Web::Post(m_server.Url("/exec"), {{"a b", "1+1=2&c=%41"}, {"text", "값\r\n"}}));
    EXPECT_EQ(reply.error, "");
    EXPECT_EQ(reply.body, "stored");
    EXPECT_EQ(m_server.Requests().at(0).path, "/exec");
    EXPECT_EQ(m_server.Requests().at(0).fields, (WebServer::Fields{{"a b", "1+1=2&c=%41"}, {"text", "값\r\n"}}));
}

TEST_F(WebClientsTest, FollowsARedirectionWithoutTheFormAndNotForEver) {
    // The second request must be a GET with no fields, or the password would travel on to wherever
    // the redirection points.
    m_server.Give({{.status = 302, .location = "/answer"}, {"here"}});
    EXPECT_EQ(ResultOf(Web::Post(m_server.Url(), {{"pass", "secret"}})).body, "here");
    ASSERT_THAT(m_server.Requests(), SizeIs(2));
    EXPECT_EQ(m_server.Requests()[1].method, "GET");
    EXPECT_THAT(m_server.Requests()[1].fields, IsEmpty());

    m_server.Give({{.status = 302, .location = m_server.Url("/again")}});
    EXPECT_EQ(ResultOf(Web::Get(m_server.Url())).error, "HTTP 302");
}

TEST_F(WebClientsTest, EveryFailureIsAnError) {
    const RawServer garbled("\x01\x02 nonsense\r\n\r\n");
    // None of these yields an HTTP reply, so the status stays 0 and only the error tells what
    // happened. The last port is far above 65535.
    for (const std::string& url : {m_refusing.Url(), garbled.Url(), std::string("127.0.0.1/no-scheme"),
                                   std::string("http://127.0.0.1:99999999999")}) {
        const WebReply reply = ResultOf(Web::Get(url));
        EXPECT_EQ(reply.status, 0) << url;
        EXPECT_NE(reply.error, "") << url;
    }
    EXPECT_EQ(ResultOf(Web::Head(m_silent.Url(), 50ms)).error, "Request timeout");

    m_server.Give({{.status = 404}, {std::string(Web::kLongestBody + 1, 'x')}});
    EXPECT_EQ(ResultOf(Web::Get(m_server.Url())).error, "HTTP 404");
    EXPECT_EQ(ResultOf(Web::Get(m_server.Url())).error, "The reply is too long");
}

TEST_F(WebClientsTest, SpeaksOnlyToATrustedServerAndStaysSecure) {
    const auto certificate = m_folder / "certificate.pem";
    WebServer secure(certificate);
    // The refused first request must not use up a reply: "hello" is still there for the first
    // trusted one.
    secure.Give({{"hello"}, {.status = 302, .location = m_server.Url()}});
    EXPECT_NE(ResultOf(Web::Get(secure.Url())).error, "");
    EXPECT_THAT(secure.Requests(), IsEmpty());

    // OpenSSL takes its default trusted certificates from the file this variable names. It is
    // unset again so that later tests in this process do not trust this server.
    setenv("SSL_CERT_FILE", certificate.c_str(), 1);
    EXPECT_EQ(ResultOf(Web::Get(secure.Url())).body, "hello");
    // The redirection leads from https to plain http, so it is reported rather than followed, and
    // m_server hears nothing.
    EXPECT_EQ(ResultOf(Web::Get(secure.Url())).error, "HTTP 302");
    unsetenv("SSL_CERT_FILE");
    EXPECT_THAT(m_server.Requests(), IsEmpty());
}

TEST_F(WebClientsTest, AnInterruptionEndsEveryKindOfWait) {
    WebRequest reading = Web::Get(m_silent.Url(), 1h);
    WebRequest shakingHands = Web::Get("https://" + m_silent.Address(), 1h);
    Daytime::Query pausing = Daytime::Ask(m_silent.Address(), {1h, 1h});
    Daytime::Query listening = Daytime::Ask(m_silent.Address(), {0s, 1h});
    // With all four connected, the interruptions meet work already under way. The limits of an
    // hour mean that no timeout can end it instead.
    Await([&] { return m_silent.Connections() == 4; });

    for (WebRequest* request : {&reading, &shakingHands}) {
        request->Interrupt();
        EXPECT_NE(ResultOf(*request).error, "");
    }
    for (Daytime::Query* query : {&pausing, &listening}) {
        query->Interrupt();
        EXPECT_FALSE(ResultOf(*query));
    }
}

TEST_F(WebClientsTest, TheEngineEndsWorkThatNobodyCalledOff) {
    const WebRequest request = Web::Get(m_silent.Url(), 1h);
    // Without this wait, the restart could come before the request had reached the server.
    Await([&] { return m_silent.Connections() == 1; });
    Restart();
    EXPECT_NE(ResultOf(request).error, "");
}

TEST_F(WebClientsTest, DaytimeTakesOnlyAWholeAndBoundedReply) {
    const auto ask = [&](const RawServer& server) { return ResultOf(Daytime::Ask(server.Address(), {0s})); };
    const std::string good = "\n59277 21-03-04 10:20:30 00 0 0 0.0 UTC *\n";
    EXPECT_EQ(ask(RawServer(good)), Date::From(2021, 3, 4, 10, 20, 30));

    // In turn: nothing, a time one digit short, a thirteenth month, another layout, and the good
    // reply made too long by 999 spaces.
    for (const std::string& bad :
         std::initializer_list<std::string>{"", "59277 21-03-04 10:20:3", "59277 21-13-04 10:20:30",
                                            "Thu Mar  4 10:20:30 2021", good + std::string(999, ' ')})
        EXPECT_FALSE(ask(RawServer(bad))) << bad;
    EXPECT_FALSE(ask(m_refusing));
    EXPECT_FALSE(ResultOf(Daytime::Ask(m_silent.Address(), {0s, 50ms})));
    EXPECT_FALSE(ResultOf(Daytime::Ask("127.0.0.1")));
}

} // namespace
} // namespace services
