#pragma once

#include "app/Prelude.h"

namespace game {

/// Draws one of its items, each with a chance in proportion to its weight.
template <class T>
class CChanceData {
public:
    /// An item whose weight is not positive is left out.
    void AddData(T item, int chance) {
        if (chance <= 0) {
            Log::Info("Chance == 0 : " + detail::ReadableName(typeid(T)));
            return;
        }
        m_list.push_back({Math::SaturatingAdd(Max(), chance), std::move(item)});
    }

    /// Removes nothing. Gives T's default when there is nothing to draw.
    T GetRandom() const {
        const auto drawn = std::ranges::upper_bound(m_list, Random::Range(0, Max()), {}, &Entry::runningTotal);
        return drawn == m_list.end() ? T() : drawn->item;
    }

    void Clear() { m_list.clear(); }
    int Count() const { return static_cast<int>(m_list.size()); }
    /// The sum of the weights.
    int Max() const { return m_list.empty() ? 0 : m_list.back().runningTotal; }

private:
    struct Entry {
        int runningTotal;
        T item;
    };

    std::vector<Entry> m_list;
};

} // namespace game
