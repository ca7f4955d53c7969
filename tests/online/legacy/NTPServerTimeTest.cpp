/*
 * Checks the probe that fetches the time from a list of servers. It first asks a web address
 * whether the network is there, then tries the time servers in turn until one sends a readable
 * line, and from then on counts forward from that time. The web server of the fixture plays the
 * reachability address and each RawServer a time server, so the request and connection counts show
 * how far the probe has come.
 */
#include "online/legacy/NTPServerTime.h"

#include "engine/platform/Settings.h"
#include "online/legacy/NetworkCheck.h"
#include "support/WebClientTest.h"

namespace game {
namespace {

using namespace services;
using namespace testing;

class NTPServerTimeTest : public WebClientTest {
protected:
    NTPServerTimeTest() { Settings::Override("legacy.reachability.url", m_server.Url()); }

    // The setting holds the addresses as one text, separated by a comma and a space.
    void Connect(std::initializer_list<std::string> servers) {
        Settings::Override("legacy.time.servers", fmt::format("{}", fmt::join(servers, ", ")));
        m_probe.Connect();
    }
    void PlayUntil(const std::function<bool()>& done) { Await(done, m_frameSeconds); }

    NTPServerTime& m_probe = NTPServerTime::Instance();
    // A line of the daytime protocol: the day number, the date as year, month and day, and the
    // time in UTC.
    RawServer m_good{"\n59277 21-03-04 10:20:30 00 0 0 0.0 UTC *\n"};
};

TEST_F(NTPServerTimeTest, WaitsForTheNetworkAndThenKeepsTheServersTime) {
    // The first answer leaves the network marked as disconnected and the second lets the probe go
    // on. In the 1.4 s between, there is one HEAD request and no connection to the time server.
    m_server.Give({{.status = 204}, {}});
    Connect({m_good.Address()});
    Await([] { return NetworkCheck::networkState() == NetworkCheck::NetworkState::DisConnect; });
    RunSeconds(1.4);
    EXPECT_THAT(m_server.Requests(), ElementsAre(FieldsAre("HEAD", _, _)));
    EXPECT_EQ(m_good.Connections(), 0);

    PlayUntil([&] { return m_probe.IsConnected(); });
    // Four hours behind the 10:20:30 of the server's line.
    EXPECT_EQ(m_probe.ServerTime, Date::From(2021, 3, 4, 6, 20, 30));
    // 90 seconds on from 06:20:30 make 06:22:00, with no server asked again.
    Skip(Span::FromSeconds(90));
    EXPECT_EQ(m_probe.NowTime(), Date::From(2021, 3, 4, 6, 22, 0));
    // With the time known, a further Connect starts nothing.
    m_probe.Connect();
    EXPECT_FALSE(m_probe.IsConnecting());
}

TEST_F(NTPServerTimeTest, TriesFailingServersInTurnAndThenTheFirstAgain) {
    const RawServer garbled("no time here"), refusing(RawServer::Manner::Refusing), empty("");
    Connect({garbled.Address(), refusing.Address(), empty.Address()});
    PlayUntil([&] { return empty.Connections() == 1; });
    // One reachability request for each of the three servers tried.
    EXPECT_THAT(m_server.Requests(), SizeIs(3));
    EXPECT_EQ(garbled.Connections(), 1);
    PlayUntil([&] { return garbled.Connections() == 2; });
    // None of the three sent a time, so the value is still the default date.
    EXPECT_EQ(m_probe.ServerTime, Date());
}

TEST_F(NTPServerTimeTest, CanBeStoppedWhileAServerIsSilent) {
    const RawServer silent(RawServer::Manner::Silent);
    Connect({silent.Address()});
    Await([&] { return silent.Connections() == 1; });
    m_probe.DisConnect();
    // DisConnect takes effect while frames run, whereas SetActive(false) below ends the attempt at
    // once. Neither waits for the silent server.
    PlayUntil([&] { return !m_probe.IsConnecting(); });
    RunSeconds(5);
    EXPECT_FALSE(m_probe.IsConnecting());
    EXPECT_EQ(m_errors, "");

    m_probe.Connect();
    Await([&] { return silent.Connections() == 2; });
    m_probe.SetActive(false);
    EXPECT_FALSE(m_probe.IsConnecting());
}

TEST_F(NTPServerTimeTest, NeedsItsSettings) {
    m_probe.Connect();
    EXPECT_FALSE(m_probe.IsConnecting());
    EXPECT_THAT(m_errors, HasSubstr("legacy.time.servers has no value"));

    std::vector<bool> answers;
    // The callback is called in both cases, with false when there is no address to ask, so a
    // caller is not left waiting.
    for (const std::string& url : {m_server.Url(), std::string()}) {
        Settings::Override("legacy.reachability.url", url);
        Finish(NetworkCheck::coConnect([&](bool answered) { answers.push_back(answered); }));
    }
    EXPECT_THAT(answers, ElementsAre(true, false));
}

} // namespace
} // namespace game
