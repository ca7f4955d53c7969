#pragma once

#include "app/Singleton.h"
#include "services/web/Daytime.h"

namespace game {

/// A clock set from public time servers, which despite the name speak the Daytime Protocol. The game goes by
/// `ServiceManager::TIME` instead.
class NTPServerTime final : public SingletonDontDestroyed<NTPServerTime> {
    COMPONENT(NTPServerTime, SingletonDontDestroyed<NTPServerTime>);

public:
    /// Waits for the network, then asks the servers in turn until one has answered.
    void Connect();
    /// Stops asking. A time that has come is kept.
    void DisConnect();

    bool IsConnected() const { return m_isConnected && !m_isConnecting; }
    bool IsConnecting() const { return m_isConnecting; }
    /// `ServerTime` plus the real time since it came.
    Date NowTime() const;

    /// Four hours behind what the server said. The earliest date until one has answered.
    Date ServerTime;

protected:
    void OnDeactivated() override;

private:
    Task coConnect();
    Task coDisConnect();
    /// Forgets the query, which closes its socket.
    void Release();

    /// Each is "host:port".
    std::vector<std::string> m_servers;
    size_t nServerIndex = 0;
    /// The real clock when `ServerTime` came.
    double fInitSeconds = 0;
    bool m_isConnecting = false, m_isConnected = false;
    /// The probe, or the wait for its query to stop.
    Task m_task;
    std::optional<services::Daytime::Query> m_query;
};

} // namespace game
