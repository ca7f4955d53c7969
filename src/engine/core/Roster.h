#pragma once

#include <cstddef>
#include <vector>

namespace engine {

/// A member's place in a `Roster`. The member keeps it, at a fixed address, and leaves the roster before it is freed.
struct RosterSeat {
    int index = -1;

    bool Taken() const { return index >= 0; }
};

/// The members that a system visits each frame, in the order they joined. Joining and leaving take constant time and
/// are allowed during a visit: one who leaves is not visited any more, one who joins is visited from the next time on.
template <class T>
class Roster {
public:
    void Add(T& member, RosterSeat& seat) {
        if (seat.Taken()) return;
        if (m_vacant > m_entries.size() / 2) Compact();
        seat.index = static_cast<int>(m_entries.size());
        m_entries.push_back({&member, &seat});
    }

    void Remove(RosterSeat& seat) {
        if (!seat.Taken()) return;
        m_entries[seat.index] = {};
        seat.index = -1;
        ++m_vacant;
    }

    size_t Size() const { return m_entries.size() - m_vacant; }

    template <class Visitor>
    void ForEach(Visitor&& visit) {
        Compact();
        const Visit scope(m_visits);
        for (size_t i = 0, count = m_entries.size(); i < count; ++i) {
            if (T* member = m_entries[i].member) visit(*member);
        }
    }

private:
    struct Entry {
        T* member = nullptr;
        RosterSeat* seat = nullptr;
    };

    struct Visit {
        explicit Visit(int& visits) : count(++visits) {}
        ~Visit() { --count; }
        int& count;
    };

    void Compact() {
        if (m_vacant == 0 || m_visits > 0) return;
        size_t kept = 0;
        for (const Entry& entry : m_entries) {
            if (!entry.member) continue;
            entry.seat->index = static_cast<int>(kept);
            m_entries[kept++] = entry;
        }
        m_entries.resize(kept);
        m_vacant = 0;
    }

    std::vector<Entry> m_entries;
    size_t m_vacant = 0;
    int m_visits = 0;
};

} // namespace engine
