#pragma once

#include <string>
#include <unordered_map>

#include "engine/time/Date.h"

namespace services {

/// How often each address may do one thing: a number of times at once, and after that as often as they come back,
/// spread over the period. What an address has not used for a period is forgotten.
class Allowance {
public:
    struct Rate {
        /// 0: no limit.
        int count = 0;
        engine::Span period = engine::Span::FromMinutes(1);
    };

    explicit Allowance(Rate rate) : m_rate(rate) {}

    /// Uses one of `address`'s, or says that none is left. An empty address, the game's own, is never limited.
    bool Take(const std::string& address, engine::Date now);
    /// How long until `address` has one again: nothing if it has one now.
    engine::Span Wait(const std::string& address, engine::Date now) const;

private:
    struct Left {
        double count;
        engine::Date at;
    };

    /// What `left` has come back to by `now`.
    double Refilled(const Left& left, engine::Date now) const;

    Rate m_rate;
    std::unordered_map<std::string, Left> m_left;
    /// When the addresses are this many, the forgotten ones are dropped.
    size_t m_sweepAt = 1024;
};

} // namespace services
