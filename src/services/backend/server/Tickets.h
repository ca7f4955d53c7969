#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>

#include "engine/time/Date.h"

namespace services {

/// What logins hand out, and every other request shows. They are not saved: a restart of the server ends them all.
class Tickets {
public:
    static constexpr engine::Span kLifetime = engine::Span::FromDays(30);
    /// A player's newest ones live: a few devices, and a login again after each lost connection. An older one ends,
    /// so that logging in over and over ends nobody else's.
    static constexpr size_t kPerPlayer = 4;
    /// Beyond this the oldest of all is ended early, and its holder logs in again.
    static constexpr size_t kMost = 100'000;

    /// At least one is kept, the newest: a store for none would have no oldest to end.
    explicit Tickets(size_t most = kMost) : m_most(std::max<size_t>(most, 1)) {}

    std::string Issue(const std::string& player, engine::Date now);
    /// Nothing for a ticket that is unknown or has expired.
    std::optional<std::string> PlayerOf(const std::string& ticket, engine::Date now) const;

private:
    struct Ticket {
        std::string player;
        engine::Date expiry;
        uint64_t number;
    };

    /// By value: the callers pass a hash that this erases.
    void End(std::string hash);

    /// By their hash, so that the time a search takes gives nothing away.
    std::map<std::string, Ticket> m_tickets;
    /// The hashes by the number of their ticket, the oldest first.
    std::map<uint64_t, std::string> m_order;
    /// Each player's hashes, the oldest first.
    std::map<std::string, std::deque<std::string>> m_ofPlayer;
    size_t m_most;
    uint64_t m_issued = 0;
};

} // namespace services
