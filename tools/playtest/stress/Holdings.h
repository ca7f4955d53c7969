#pragma once

#include <map>
#include <string>

namespace playtest {

/// What the player owns, as the store has it: each currency and talent level, and each item by its record's key.
using Holdings = std::map<std::string, std::string>;

Holdings StoredHoldings();
/// Fails if a currency or a stack is below zero.
void CheckBalances();

} // namespace playtest
