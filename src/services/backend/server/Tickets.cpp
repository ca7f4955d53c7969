#include "services/backend/server/Tickets.h"

#include "engine/crypto/Digest.h"

namespace services {

using namespace engine;

namespace {

constexpr int kTicketBytes = 32;

} // namespace

std::string Tickets::Issue(const std::string& player, Date now) {
    if (const auto held = m_ofPlayer.find(player); held != m_ofPlayer.end() && held->second.size() >= kPerPlayer)
        End(held->second.front());
    while (m_tickets.size() >= m_most) End(m_order.begin()->second);

    std::string ticket = SecureRandomHex(kTicketBytes);
    std::string hash = Sha256Hex(ticket);
    const uint64_t number = ++m_issued;
    m_order.emplace(number, hash);
    m_ofPlayer[player].push_back(hash);
    m_tickets.emplace(std::move(hash), Ticket{player, now + kLifetime, number});
    return ticket;
}

std::optional<std::string> Tickets::PlayerOf(const std::string& ticket, Date now) const {
    const auto found = m_tickets.find(Sha256Hex(ticket));
    if (found == m_tickets.end() || now >= found->second.expiry) return std::nullopt;
    return found->second.player;
}

void Tickets::End(std::string hash) {
    const auto found = m_tickets.find(hash);
    if (found == m_tickets.end()) return;
    m_order.erase(found->second.number);
    const auto held = m_ofPlayer.find(found->second.player);
    std::erase(held->second, hash);
    if (held->second.empty()) m_ofPlayer.erase(held);
    m_tickets.erase(found);
}

} // namespace services
