/*
 * Asks a time server for the date, then carries the clock on by local elapsed time. coConnect
 * waits for the network, starts a query and polls it; a failed query leads to a new attempt with
 * the next server. m_isConnecting holds off a second Connect from the start of the task until
 * Release.
 */
#include "online/legacy/NTPServerTime.h"

#include "engine/content/Register.h"
#include "engine/platform/Settings.h"
#include "engine/text/Text.h"
#include "online/legacy/LegacySettings.h"
#include "online/legacy/NetworkCheck.h"

namespace game {

REGISTER(NTPServerTime);

namespace {

constexpr Wait kBetweenAttempts = Wait::Seconds(1.5f);
constexpr Wait kBetweenPolls = Wait::Seconds(0.3f);
constexpr Span kBehindServer = Span::FromHours(4);

std::vector<std::string> ConfiguredServers() {
    std::vector<std::string> servers;
    for (const std::string_view server : Split(Settings::Get(LegacySettings::kTimeServers), ','))
        servers.emplace_back(Trim(server));
    return servers;
}

} // namespace

void NTPServerTime::Connect() {
    if (m_isConnected || m_isConnecting) return;
    if (!LegacySettings::Require({LegacySettings::kTimeServers, LegacySettings::kReachabilityUrl})) return;
    m_servers = ConfiguredServers();
    m_task.Stop();
    m_task = StartTask(coConnect());
}

void NTPServerTime::DisConnect() {
    m_task.Stop();
    if (!m_query) {
        Release();
        return;
    }
    // The query is kept until it reports done, since Release logs an error for an unfinished one.
    // Until then m_isConnecting stays set and Connect does nothing.
    m_query->Interrupt();
    m_task = StartTask(coDisConnect());
}

Date NTPServerTime::NowTime() const {
    // With fInitSeconds at 100 and Time::Real() at 160, this is ServerTime plus 60 seconds.
    return ServerTime.AddSeconds(Time::Real() - fInitSeconds);
}

void NTPServerTime::OnDeactivated() {
    // No task can wait for the query now, and none needs to: it shares nothing with this object.
    m_task.Stop();
    Release();
}

Task NTPServerTime::coConnect() {
    m_isConnecting = true;
    while (true) {
        co_await NetworkCheck::coConnect();
        if (NetworkCheck::networkState() == NetworkCheck::NetworkState::Connected) break;
        co_await kBetweenAttempts;
    }

    // The index moves on with each query: three servers are asked in the order 0, 1, 2, 0.
    m_query.emplace(services::Daytime::Ask(m_servers[nServerIndex++ % m_servers.size()]));
    while (!m_query->IsDone()) co_await kBetweenPolls;
    // Copied out first, because Release destroys the query. Release also clears m_isConnecting,
    // without which the Connect below would do nothing.
    const std::optional<Date> answer = *m_query->Result();
    Release();

    if (!answer) {
        co_await kBetweenAttempts;
        Connect();
        co_return;
    }
    ServerTime = *answer - kBehindServer;
    fInitSeconds = Time::Real();
    m_isConnected = true;
}

Task NTPServerTime::coDisConnect() {
    while (!m_query->IsDone()) co_await kBetweenPolls;
    Release();
}

void NTPServerTime::Release() {
    m_isConnecting = false;
    if (m_query && !m_query->IsDone()) Log::Error("NTPServerTime::before Stop the Thread");
    m_query.reset();
}

} // namespace game
