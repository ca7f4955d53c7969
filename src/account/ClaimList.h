#pragma once

#include <algorithm>
#include <vector>

namespace game {

/// The keys of the rows that have paid out, in the order of their claims.
using ClaimList = std::vector<int>;

inline bool Holds(const ClaimList& list, int key) {
    return std::ranges::find(list, key) != list.end();
}

/// False, with no change, if the key is there already.
inline bool AddOnce(ClaimList& list, int key) {
    if (Holds(list, key)) return false;
    list.push_back(key);
    return true;
}

} // namespace game
