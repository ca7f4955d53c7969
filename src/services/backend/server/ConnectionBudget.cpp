/*
 * Keeps one running total beside each share's own count: memory is taken through `Charge`, which
 * raises both alike, so that `GiveBack` lowers the total by just what the share took.
 */
#include "services/backend/server/ConnectionBudget.h"

#include <algorithm>

namespace services {

bool ConnectionBudget::Admit(Share& share, size_t bytes) {
    const size_t most = ForConnections();
    if (m_most > 0 && (m_held > most || bytes > most - m_held)) return false;
    Charge(share, bytes);
    return true;
}

bool ConnectionBudget::Take(Share& share, size_t bytes) {
    // Subtracts only once `m_held` is known to be within `m_most`: neither side can wrap around.
    if (m_most > 0 && (m_held > m_most || bytes > m_most - m_held)) return false;
    Charge(share, bytes);
    return true;
}

void ConnectionBudget::Charge(Share& share, size_t bytes) {
    m_held += bytes;
    share.bytes += bytes;
}

bool ConnectionBudget::Grow(Share& share, std::string& text, size_t count, size_t most) {
    const size_t needed = text.size() + count, had = text.capacity();
    if (needed <= had) return true;
    // With `most` at 1500, a full 1000 grows to 1500 for 1001.
    const size_t wanted = std::max(needed, std::min(2 * had, most));
    if (!Take(share, wanted - had)) return false;
    text.reserve(wanted);
    // The string may have rounded up.
    Charge(share, text.capacity() - wanted);
    return true;
}

void ConnectionBudget::GiveBack(Share& share) {
    m_held -= share.bytes;
    share.bytes = 0;
}

} // namespace services
