#pragma once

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

    std::string Issue(const std::string& player, engine::Date now);
    /// Nothing for a ticket that is unknown or has expired.
    std::optional<std::string> PlayerOf(const std::string& ticket, engine::Date now) const;

private:
    struct Ticket {
        std::string player;
        engine::Date expiry;
    };

    /// By their hash, so that the time a search takes gives nothing away.
    std::map<std::string, Ticket> m_tickets;
    /// The hashes, the oldest first.
    std::deque<std::string> m_order;
};

} // namespace services
