#pragma once

#include <string_view>

/// A local ledger of currency movements: for each code, the sum of the amounts and the number of records.
namespace game::LogItem {

inline constexpr std::string_view kAddCash = "AC", kAddPremiumCash = "APC", kAddCoin = "AG";
inline constexpr std::string_view kUseCash = "UC", kUseCoin = "UG";
inline constexpr std::string_view kCodes[] = {kAddCash, kAddPremiumCash, kAddCoin, kUseCash, kUseCoin};

/// The key of the number of a code's records: "AC_C".
std::string CountKey(std::string_view code);

/// The movements it keeps, one code each: the ledger writes no key but theirs.
enum class Code { AddCash, AddPremiumCash, AddCoin, UseCash, UseCoin };

/// The key that the code's sum is stored under.
std::string_view KeyOf(Code code);

void AddRecord(Code code, int value);
/// Writes the code's figures to the error log.
void GetRecord(Code code);

} // namespace game::LogItem
