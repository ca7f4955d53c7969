/*
 * Drives the legacy spreadsheet form through its buttons and checks what it sends and what it
 * logs. The fixture loads a scene whose form talks to a local test server; a test fills text
 * fields, clicks a button and compares the form fields that arrived. Replies are queued before the
 * click that uses them, or handed straight to the form.
 */
#include "online/legacy/SpreadsheetScriptManager.h"

#include "engine/core/Scenes.h"
#include "engine/platform/Settings.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/TextField.h"
#include "support/WebClientTest.h"

namespace game {
namespace {

using namespace services;
using namespace testing;
using Fields = WebServer::Fields;

class SpreadsheetScriptManagerTest : public WebClientTest {
protected:
    void SetUp() override {
        // Set before the scene loads, because the form sends a first request by itself. Waiting
        // for "ready" puts that request behind the test, so that it cannot mix with later ones.
        Settings::Override("legacy.spreadsheet.url", m_server.Url());
        m_server.Give({{"ready"}});
        Scenes::Load("90_LegacyClients");
        Await([&] { return m_log.ends_with("ready\n"); });
        m_errors.clear();
        m_form = FindComponent<SpreadsheetScriptManager>();
    }

    TextField& Field(const char* name) { return *m_form->Owner().Find(name)->GetComponent<TextField>(); }
    void Click(const char* name) { m_form->Owner().Find(name)->GetComponent<Button>()->OnClick(); }
    /// Returns the form that the button sent, once the outcome has been logged.
    Fields Exchange(const char* button) {
        m_errors.clear();
        Click(button);
        Await([&] { return !m_errors.empty(); });
        return m_server.Requests().back().fields;
    }

    engine::Ref<SpreadsheetScriptManager> m_form;
};

TEST_F(SpreadsheetScriptManagerTest, EachButtonPostsItsOrderAndQuittingLogsOut) {
    EXPECT_EQ(m_server.Requests().at(0).fields, (Fields{{"value", "값"}}));
    Field("IDInput").SetText(" ann ");
    Field("passInput").SetText("  ");
    Click("btnLogin");
    EXPECT_THAT(m_log, EndsWith("아이디 또는 비밀번호가 비어있습니다.\n"));

    Field("passInput").SetText("s3cret ");
    Field("ValueInput").SetText(" 12");
    // Name and password lose their outer spaces, while the value goes out as typed.
    EXPECT_EQ(Exchange("btnRegist"), (Fields{{"order", "register"}, {"id", "ann"}, {"pass", "s3cret"}}));
    EXPECT_EQ(Exchange("btnLogin"), (Fields{{"order", "login"}, {"id", "ann"}, {"pass", "s3cret"}}));
    EXPECT_EQ(Exchange("btnSave"), (Fields{{"order", "setValue"}, {"value", " 12"}}));
    EXPECT_EQ(Exchange("btnLoad"), (Fields{{"order", "getValue"}}));

    Engine::Current().Quit();
    RunFrames();
    Restart();
    // The request at the start, four exchanges and the logout make six: the login with a blank
    // password sent none.
    AwaitRequests(6);
    EXPECT_EQ(m_server.Requests().back().fields, (Fields{{"order", "logout"}}));
}

TEST_F(SpreadsheetScriptManagerTest, LogsRepliesWithoutPasswords) {
    Field("IDInput").SetText("ann");
    Field("passInput").SetText("s3cret");
    // The pass field is dropped, and the typed password as well as the one in the reply become ***
    // elsewhere. The second reply breaks off inside the password, so its text ends before that
    // field.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"id":7,"pass":"fresh","msg":"s3cret is now fresh"})", R"({"id":7,"msg":"*** is now ***"})"},
        {R"({"id":7,"pass":"fre)", R"({"id":7,)"},
        {"bad password s3cret", "bad password ***"},
    };
    for (const auto& [reply, logged] : cases) {
        m_server.Give({{reply}});
        Exchange("btnLogin");
        EXPECT_EQ(m_errors, std::string(logged) + "\n");
    }

    const RawServer refusing(RawServer::Manner::Refusing);
    Settings::Override("legacy.spreadsheet.url", refusing.Url());
    Exchange("btnLogin");
    EXPECT_EQ(m_errors, "웹의 응답이 없습니다.\n");
}

TEST_F(SpreadsheetScriptManagerTest, OnlyASuccessfulGetValueFillsTheField) {
    m_form->Response(R"({"order":"getValue","result":"OK","value":12})");
    m_form->Response(R"({"order":"setValue","result":"OK","value":"other"})");
    m_form->Response(R"({"order":"getValue","result":"ERROR","msg":"who?","value":"other"})");
    EXPECT_EQ(Field("ValueInput").Text(), "12");
    EXPECT_THAT(m_log, EndsWith("getValue을 실행 할 수 없습니다. 에러 메세지 : who?\n"));
}

TEST_F(SpreadsheetScriptManagerTest, TheLoadTestRegistersOneAfterTheOther) {
    // Request 0 belongs to the start, so 1 to 3 are the registrations. The third gets no reply,
    // and one more second shows that no fourth follows.
    m_server.Give({{}, {}, {.silent = true}});
    Click("btnTest");
    AwaitRequests(4);
    RunSeconds(1);
    ASSERT_THAT(m_server.Requests(), SizeIs(4));
    EXPECT_EQ(m_server.Requests()[3].fields, (Fields{{"order", "register"}, {"id", "2"}, {"pass", "2"}}));
}

} // namespace
} // namespace game
