/*
 * Reads the player's currencies, items and talent levels into a map of text that can be compared,
 * and fails on negative amounts.
 */
#include "playtest/stress/Holdings.h"

#include "account/Account.h"
#include "account/CDBItem.h"
#include "account/Talent.h"
#include "engine/json/Serialize.h"
#include "engine/store/Store.h"
#include "engine/text/Text.h"
#include "playtest/Arguments.h"

namespace playtest {

using namespace game;
namespace ACCOUNT = GameManager::ACCOUNT;

Holdings StoredHoldings() {
    Holdings held{{"gold", std::to_string(ACCOUNT::Coin())}, {"rubies", std::to_string(ACCOUNT::CashTotal())}};
    for (const int index : ParseInts(Store::GetString(CDBItem::TOTAL_LIST_KEY), ',')) {
        const std::string key = CDBItem::RecordKey(index);
        const auto item = FromJson<CDBItem::JSONClass>(Store::GetString(key));
        // An item whose record does not parse or whose count is zero is left out, so an emptied
        // stack equals a missing one.
        if (item && item->count != 0)
            held[key] = fmt::format("{} x {} +{}", item->count, item->tableIndex, item->enchant);
    }
    for (const std::string& key : Store::Keys()) {
        // A key with an underscore at index 3 or later is passed over.
        if (key.starts_with(GameManager::TALENT::KEY_LEVEL_PREFIX) && Store::GetInt(key) != 0 &&
            key.find('_', 3) == key.npos)
            held[key] = std::to_string(Store::GetInt(key));
    }
    return held;
}

void CheckBalances() {
    for (const auto& [what, amount] : StoredHoldings()) {
        // An item's text begins with its count, so the sign shows a negative stack too, as in "-2
        // x 5 +0".
        if (amount.starts_with('-')) Fail(fmt::format("{} is {}", what, amount));
    }
    // From the store, since the account reads a balance below zero as zero.
    for (const std::string_view key : {ACCOUNT::KEY_COIN, ACCOUNT::KEY_CASH, ACCOUNT::KEY_PREMIUM_CASH}) {
        if (Store::GetInt(key) < 0) Fail(fmt::format("{} is {}", key, Store::GetInt(key)));
    }
}

} // namespace playtest
