#pragma once

#include <string_view>

/// A local ledger of currency movements: for each code, the sum of the amounts and the number of records.
namespace game::LogItem {

inline constexpr std::string_view kAddCash = "AC", kAddPremiumCash = "APC", kAddCoin = "AG";
inline constexpr std::string_view kUseCash = "UC", kUseCoin = "UG";
inline constexpr std::string_view kCodes[] = {kAddCash, kAddPremiumCash, kAddCoin, kUseCash, kUseCoin};

/// The key of the number of a code's records: "AC_C".
std::string CountKey(std::string_view code);

void AddRecord(std::string_view key, int value);
/// Writes the code's figures to the error log.
void GetRecord(std::string_view key);

} // namespace game::LogItem
