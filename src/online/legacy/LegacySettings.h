#pragma once

#include <string>
#include <string_view>

/// The deployment settings of the older network clients. None has a shipped value.
namespace game::LegacySettings {

inline constexpr std::string_view kAccountUrl = "legacy.account.url";

inline constexpr std::string_view kApiUrl = "legacy.api.url";
inline constexpr std::string_view kApiKey = "legacy.api.key";
inline constexpr std::string_view kApiVector = "legacy.api.iv";
inline constexpr std::string_view kApiVersionPath = "legacy.api.versionPath";

inline constexpr std::string_view kLogUrl = "legacy.log.url";
inline constexpr std::string_view kLogGame = "legacy.log.game";
inline constexpr std::string_view kLogUser = "legacy.log.user";

inline constexpr std::string_view kSpreadsheetUrl = "legacy.spreadsheet.url";
inline constexpr std::string_view kSpreadsheetServiceUrl = "legacy.spreadsheet.serviceUrl";
inline constexpr std::string_view kSpreadsheetGiftUrl = "legacy.spreadsheet.giftUrl";

inline constexpr std::string_view kTimeServers = "legacy.time.servers";
inline constexpr std::string_view kReachabilityUrl = "legacy.reachability.url";

/// Whether all of them have a value. Logs an error for each that has none.
bool Require(std::initializer_list<std::string_view> names);

/// `path` below the address that the setting holds, with or without a slash at its end.
std::string UrlBelow(std::string_view name, std::string_view path);

} // namespace game::LegacySettings
