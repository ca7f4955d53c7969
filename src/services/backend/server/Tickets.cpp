#include "services/backend/server/Tickets.h"

#include "engine/crypto/Digest.h"

namespace services {

using namespace engine;

namespace {

constexpr int kTicketBytes = 32;
/// Beyond this the oldest is ended early, and its holder logs in again.
constexpr size_t kMostTickets = 100'000;

} // namespace

std::string Tickets::Issue(const std::string& player, Date now) {
    if (m_order.size() == kMostTickets) {
        m_tickets.erase(m_order.front());
        m_order.pop_front();
    }
    std::string ticket = SecureRandomHex(kTicketBytes);
    m_tickets[m_order.emplace_back(Sha256Hex(ticket))] = {player, now + kLifetime};
    return ticket;
}

std::optional<std::string> Tickets::PlayerOf(const std::string& ticket, Date now) const {
    const auto found = m_tickets.find(Sha256Hex(ticket));
    if (found == m_tickets.end() || now >= found->second.expiry) return std::nullopt;
    return found->second.player;
}

} // namespace services
