#pragma once

#include "account/JSONDate.h"

namespace game {

/// How often a card's goods were had for an ad in the 24 hours since the first time. Kept on this device only.
struct AdsCycle {
    JSONDate dateReset;
    int count = 0;
    FIELDS(dateReset, count)

    /// Starts and saves a new cycle if none is running.
    static AdsCycle Load(const std::string& key);
    /// Counts one ad, and saves.
    static void Count(const std::string& key);
};

} // namespace game
