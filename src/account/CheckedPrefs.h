#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Saved values that notice being edited. Beside each value the store keeps a digest of it, mixed with the deployment's
/// secrets; a value whose digest does not match reads as absent. Nothing is hidden. Every read costs one MD5.
namespace game::CheckedPrefs {

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string value);

int GetInt(std::string_view key, int defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = {});

/// Nothing unless the check holds. An empty text whose check holds is present.
std::optional<int> FindInt(std::string_view key);
std::optional<std::string> FindString(std::string_view key);

void DeleteKey(std::string_view key);

/// What the store's keys beside a checked value's end in: its digest, and its index into the setting's list.
inline constexpr std::string_view kDigestSuffix = "_encryption_check", kListKeySuffix = "_used_key";
inline constexpr std::string_view kEntrySuffixes[] = {kDigestSuffix, kListKeySuffix};

} // namespace game::CheckedPrefs
