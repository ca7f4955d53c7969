/*
 * Adds currency movements to a stored sum and a stored record count for each code, both of which
 * saturate instead of overflowing.
 */
#include "account/LogItem.h"

#include "app/Prelude.h"
#include "engine/store/Store.h"

namespace game::LogItem {
std::string CountKey(std::string_view code) {
    return fmt::format("{}_C", code);
}

namespace {

void Raise(std::string_view key, int amount) {
    Store::SetInt(key, Math::SaturatingAdd(Store::GetInt(key), amount));
}

} // namespace

std::string_view KeyOf(Code code) {
    // In the order of `Code`.
    constexpr std::array kKeys{kAddCash, kAddPremiumCash, kAddCoin, kUseCash, kUseCoin};
    // Ties the number of keys to the last enumerator, so a code put in before it without a key
    // does not build.
    static_assert(kKeys.size() == static_cast<size_t>(Code::UseCoin) + 1);
    return kKeys.at(static_cast<size_t>(code));
}

// Amounts of 50 and then 20 under `AddCash` raise "AC" by 70 and "AC_C" by 2.
void AddRecord(Code code, int value) {
    const std::string_view key = KeyOf(code);
    Raise(key, value);
    Raise(CountKey(key), 1);
}

void GetRecord(Code code) {
    const std::string_view key = KeyOf(code);
    Log::Error(fmt::format("{}: {} in {} records", key, Store::GetInt(key), Store::GetInt(CountKey(key))));
}

} // namespace game::LogItem
