/*
 * Checks the client of the legacy encrypted API against a local server. Fields are gathered in one
 * call object, encrypted with AES-256-CBC and posted as the single form field "data"; the reply is
 * decrypted, its ReturnCode becomes the result and its body the node that the typed readers work
 * on. The object is reused from call to call, so a later call must not show the outcome of an
 * earlier one.
 */
#include "online/legacy/WebJson.h"

#include "app/popups/UIPopupMessage.h"
#include "engine/core/Scenes.h"
#include "engine/platform/Settings.h"
#include "online/legacy/TsJSON.h"
#include "support/WebClientTest.h"

namespace game {
namespace {

using namespace services;
using namespace testing;

// Each was made from the text above it with `openssl enc -aes-256-cbc -a -A -K <key in hex> -iv <vector in hex>`.

// {"coins":"5000000000","level":"7","name":"값 & co"}
constexpr char kFields[] = "J1CGRWiE02nYu46Hh1j8z70N12wEIgNGdMmmtYFjPskUQn1A5dueTlX6gQdr8FiAeWd4Z9dBvfgon4BjEkQG7g==";
// {"ReturnCode":1,"body":{"version":"1.2.3","build":45}}
constexpr char kVersion[] = "lik3FeeEakLLDeEDoTZl1iHz8rZmWqhddWdDzgfi7t3AeDiIeHSBZlZCVIxs+DyyrgbjBDHZU9+1ymMVw7hhOA==";
// {"ReturnCode":"17","body":[1]}
constexpr char kRefusal[] = "1ULYfOfGkeo8os5vq0RaPPluUEUC77wBDUmwreJM/SI=";
// {"ReturnCode":1}
constexpr char kNoBody[] = "F4bXfewEk6hvVH4cWT8PqKwWo26Uii10XiYC/osqog4=";
// no json
constexpr char kNoJson[] = "M9q/5jEpVGZJSoFHwsHtLA==";

class WebJsonTest : public WebClientTest {
protected:
    // m_call is built before this body runs, so it has to read the settings later than in its
    // constructor. AES-256 takes a key of 32 bytes and a vector of 16; the texts above were made
    // with this pair, and changing either means making them anew.
    WebJsonTest() {
        Settings::Override("legacy.api.url", m_server.Url());
        Settings::Override("legacy.api.key", "0123456789abcdefghijklmnopqrstuv");
        Settings::Override("legacy.api.iv", "ABCDEFGHIJKLMNOP");
    }

    WebJson m_call;
};

TEST_F(WebJsonTest, PostsEncryptedFieldsAndReadsTheEncryptedReply) {
    m_server.Give({{std::string(kVersion) + "\r\n"}});
    m_call.AddField("coins", 5'000'000'000);
    m_call.AddField("level", 7);
    m_call.AddField("name", "값 & co");
    Finish(m_call.Parse("user/save"));
    EXPECT_TRUE(m_call.Success());
    EXPECT_EQ(TsJSON::ToString(m_call.Node(), "version"), "1.2.3");

    // With no fields left the call turns from a POST into a GET without a form.
    m_call.RemoveField();
    Finish(m_call.Parse("version"));
    EXPECT_THAT(m_server.Requests(),
                ElementsAre(FieldsAre("POST", "/API/user/save", ElementsAre(Pair("data", kFields))),
                            FieldsAre("GET", "/API/version", IsEmpty())));
}

TEST_F(WebJsonTest, OnlyCodeOneWithABodyIsASuccess) {
    // A code sent as text, "17", still counts as the number 17, and code 1 without a body is no
    // success although the result stays 1. What cannot be read gives 1000, and so does a good body
    // under status 500. The cut text has 64 base64 characters, which are 48 bytes or three whole
    // cipher blocks, so its length alone does not give it away.
    const std::pair<WebServer::Answer, int> cases[] = {
        {{kRefusal}, 17},        {{kNoBody}, 1},
        {{kNoJson}, 1000},       {{""}, 1000},
        {{"<html>"}, 1000},      {{std::string(kVersion, 64)}, 1000},
        {{kVersion, 500}, 1000},
    };
    for (const auto& [answer, code] : cases) {
        m_server.Give({answer});
        Finish(m_call.Parse("version"));
        EXPECT_FALSE(m_call.Success()) << answer.body;
        EXPECT_EQ(m_call.Result(), code) << answer.body;
    }
    EXPECT_THAT(m_server.Requests(), SizeIs(std::size(cases))) << "only silence is tried again";
}

TEST_F(WebJsonTest, AsksOnceMoreAfterFiveSilentSeconds) {
    m_server.Give({{.silent = true}, {kVersion}, {.silent = true}});
    Task task = Start(m_call.Parse("version"));
    AwaitRequests(1);
    RunSeconds(4.9);
    EXPECT_THAT(m_server.Requests(), SizeIs(1));
    RunSeconds(0.2);
    Await([&] { return !task.IsRunning(); });
    EXPECT_TRUE(m_call.Success());

    task = Start(m_call.Parse("version"));
    // Each request is awaited before the clock moves, so that its own five seconds pass. After the
    // second one the call gives up, and the node of the earlier success is gone.
    for (const size_t requests : {3, 4}) {
        AwaitRequests(requests);
        RunSeconds(5.1);
    }
    EXPECT_FALSE(task.IsRunning());
    EXPECT_EQ(m_call.Result(), 1000);
    EXPECT_EQ(m_call.Node(), nullptr);
}

TEST_F(WebJsonTest, SendsNothingWithoutAUsableKey) {
    for (const char* key : {"", "too short"}) {
        m_errors.clear();
        Settings::Override("legacy.api.key", key);
        Finish(m_call.Parse("version"));
        EXPECT_THAT(m_errors, HasSubstr("legacy.api.key"));
    }
    EXPECT_THAT(m_server.Requests(), IsEmpty());
}

TEST_F(WebJsonTest, TheTestComponentReportsEachElement) {
    Settings::Override("legacy.api.versionPath", "version");
    m_server.Give({{kVersion}, {kRefusal}});
    for (const auto& [ending, shown] : {std::pair("SUCCESS\n1.2.3\n45\n", true), {"FAILED\n", false}}) {
        Scenes::Load("90_LegacyClients");
        Await([&] { return m_log.find(ending) != m_log.npos; });
        EXPECT_EQ(static_cast<bool>(FindComponent<UIPopupMessage>()), shown);
    }
}

TEST_F(WebJsonTest, TypedReadersGoByTheText) {
    // "big" is beyond 32 bits, so the smaller reader gives 0. "2" is true for being a number other
    // than zero, while the word true is none. A missing day falls back to the present without an
    // error; an unreadable one does so with the only error logged here.
    const Json json = *Json::Parse(R"({"lines":"a\\nb","big":"5000000000","half":0.5,"yes":"2","word":true,
                                      "day":"2021-03-04 10:20:30"})");
    EXPECT_EQ(TsJSON::ToString(&json, "lines"), "a\nb");
    EXPECT_EQ(TsJSON::ToString(nullptr, "lines"), "");
    EXPECT_EQ(TsJSON::ToInt64(&json, "big"), 5'000'000'000);
    EXPECT_EQ(TsJSON::ToInt32(&json, "big"), 0);
    EXPECT_EQ(TsJSON::ToFloat(&json, "half"), 0.5f);
    EXPECT_TRUE(TsJSON::ToBoolean(&json, "yes"));
    EXPECT_FALSE(TsJSON::ToBoolean(&json, "word"));
    EXPECT_EQ(TsJSON::ToDateTime(&json, "day"), Date::From(2021, 3, 4, 10, 20, 30));
    EXPECT_EQ(TsJSON::ToDateTime(&json, "missing"), Clock::SystemDate());
    EXPECT_EQ(TsJSON::ToDateTime(&json, "yes"), Clock::SystemDate());
    EXPECT_EQ(m_errors, "invalid format DateTime 2\n");
}

} // namespace
} // namespace game
