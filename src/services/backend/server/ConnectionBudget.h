#pragma once

#include <cstddef>
#include <string>

namespace services {

/// The memory that a server's connections may hold together: what the HTTP library keeps for each, the bodies they
/// bring and the replies they wait to take. What does not fit is turned away, so that what is held already is kept:
/// a new connection is closed at once, a body is refused, and new connections stop before the old ones' bodies run
/// short. Each connection holds a `Share`, given back when it closes.
class ConnectionBudget {
public:
    /// What one connection holds.
    struct Share {
        size_t bytes = 0;
    };

    /// 0: no limit.
    explicit ConnectionBudget(size_t most) : m_most(most) {}

    /// Takes `bytes` for a new connection's `share` if they fit in all but the last eighth, which is kept for what
    /// the connections that hold their share already bring.
    bool Admit(Share& share, size_t bytes);
    /// Takes `bytes` for `share` if they fit.
    bool Take(Share& share, size_t bytes);
    /// Takes them whether they fit or not: for what cannot be refused any more, as the reply to a call that has been
    /// served. Until it is given back, nothing more fits.
    void Charge(Share& share, size_t bytes);
    /// Makes room in `text` for `count` more bytes, growing it as a string grows but to no more than `most` unless it
    /// needs more, if that fits.
    bool Grow(Share& share, std::string& text, size_t count, size_t most);
    /// All that `share` holds.
    void GiveBack(Share& share);

    /// Whether it holds more than it may: then nothing more should be begun.
    bool Overdrawn() const { return m_most > 0 && m_held > m_most; }
    size_t Held() const { return m_held; }
    /// What new connections may take: all but the last eighth.
    size_t ForConnections() const { return m_most - m_most / 8; }

private:
    size_t m_most;
    size_t m_held = 0;
};

} // namespace services
