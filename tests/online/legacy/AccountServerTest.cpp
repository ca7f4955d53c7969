/*
 * Checks the login to the older account server: a device without an account registers once, keeps
 * the number and password it is given, and logs in with them later. The fixture points the setting
 * at a local web server, whose answers are handed out in the order given, and Connect waits until
 * the attempt is over. A failed attempt has to leave the stored account as it was and keep the
 * password out of the log.
 */
#include "account/Account.h"
#include "engine/platform/Settings.h"
#include "online/legacy/LoginManager.h"
#include "online/legacy/WebBase.h"
#include "support/WebClientTest.h"

namespace game {
namespace {

using namespace services;
using namespace testing;
namespace ACCOUNT = GameManager::ACCOUNT;

class AccountServerTest : public WebClientTest {
protected:
    AccountServerTest() { Settings::Override("legacy.account.url", m_server.Url("/exec")); }

    static LoginManager& Login() { return LoginManager::Instance(); }
    void Connect() {
        Login().Connect();
        AwaitAttempt();
    }
    // The flag drops after a failure as well as after a success, so the wait ends either way and
    // the test has to look at isComplete.
    void AwaitAttempt() {
        Await([] { return !Login().isConnecting; });
    }
};

TEST_F(AccountServerTest, RegistersOnceAndLogsInFromThenOn) {
    m_server.Give({{R"({"order":"register","accountNum":"42","pass":"s3cret","result":"OK","msg":"2026-03-05"})"},
                   {R"({"order":"login","result":"OK","msg":"welcome"})"}});
    Connect();
    EXPECT_TRUE(Login().isComplete);
    EXPECT_EQ(ACCOUNT::ServerTime(), "2026-03-05");
    EXPECT_THAT(m_log, AllOf(HasSubstr("<color=green>register을 실행했습니다."), Not(HasSubstr("s3cret"))));
    // Already logged in, so this sends nothing and the server still counts one request.
    Connect();
    ASSERT_THAT(m_server.Requests(), SizeIs(1));
    EXPECT_EQ(m_server.Requests()[0].fields, (WebServer::Fields{{"order", "register"}, {"country", "English"}}));

    RunFrames();
    Restart();
    // Overridden again after the restart. The stored number and password are what turn the next
    // request into a login instead of a registration.
    Settings::Override("legacy.account.url", m_server.Url());
    Connect();
    EXPECT_TRUE(Login().isComplete);
    EXPECT_EQ(m_server.Requests().at(1).fields,
              (WebServer::Fields{{"order", "login"}, {"accountNum", "42"}, {"pass", "s3cret"}}));
}

TEST_F(AccountServerTest, TriesAgainEveryThreeSecondsUntilStopped) {
    m_server.Give({{.status = 500}});
    Connect();
    // The checks stand at 2.9 s and 3.1 s, on either side of the three seconds between attempts.
    RunSeconds(2.9);
    EXPECT_THAT(m_server.Requests(), SizeIs(1));
    RunSeconds(0.2);
    AwaitAttempt();
    EXPECT_THAT(m_server.Requests(), SizeIs(2));

    Login().StopConnect();
    // Longer than the three seconds, so an attempt that StopConnect had not called off would show
    // up as a third request.
    RunSeconds(4);
    AwaitAttempt();
    EXPECT_THAT(m_server.Requests(), SizeIs(2));

    Login().Connect();
    // Stopping an attempt that has just begun has to clear the flag at once, with no frame run in
    // between.
    Login().StopConnect();
    EXPECT_FALSE(Login().isConnecting) << "the lobby would wait for ever";
}

TEST_F(AccountServerTest, ABadReplyChangesNothingAndLogsNoPassword) {
    // With an account stored, the requests are logins, as the first case's logged text shows.
    ACCOUNT::SetAccountNum(42);
    ACCOUNT::SetAccountPW("s3cret");
    // The failed request is logged without its pass field, and a password that the server repeats
    // in its message is replaced by ***. The third reply carries a new password but an unusable
    // account number, so neither of them may be stored; the fourth is cut off in the middle of the
    // password.
    const std::pair<WebServer::Answer, const char*> cases[] = {
        {{.status = 503}, "WebBase :: Post() -> Error :order=login&accountNum=42_HTTP 503"},
        {{R"({"order":"login","result":"ERROR","msg":"s3cret is wrong"})"}, "에러 메세지 : *** is wrong"},
        {{R"({"order":"register","accountNum":"x","pass":"s3cret2","msg":"now"})"}, "has no account number"},
        {{R"({"order":"login","pass":"s3cret)"}, "no JSON object"},
    };
    for (const auto& [answer, logged] : cases) {
        m_server.Give({answer});
        Connect();
        EXPECT_THAT(m_log, HasSubstr(logged));
    }
    const RawServer refusing(RawServer::Manner::Refusing);
    Settings::Override("legacy.account.url", refusing.Url());
    Connect();
    EXPECT_THAT(m_errors, HasSubstr("웹의 응답이 없습니다."));
    Settings::Override("legacy.account.url", "");
    Connect();
    EXPECT_THAT(m_errors, HasSubstr("legacy.account.url has no value"));

    // This also finds the s3cret2 of the third reply, which begins with the same letters.
    EXPECT_THAT(m_log, Not(HasSubstr("s3cret")));
    EXPECT_FALSE(Login().isComplete);
    EXPECT_EQ(ACCOUNT::AccountNum(), 42);
    EXPECT_EQ(ACCOUNT::AccountPW(), "s3cret");
    EXPECT_EQ(ACCOUNT::ServerTime(), "");
}

} // namespace
} // namespace game
