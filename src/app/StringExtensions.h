#pragma once

#include "app/Prelude.h"
#include "engine/json/Json.h"

/// Shortcuts for texts, and for texts that hold a JSON object.
namespace game::StringExtensions {

/// Only the digits.
std::string Dash_Trim(std::string text);
std::string combine(std::string text, const std::vector<std::string>& more);

/// Nothing unless the text is a JSON object.
std::optional<Json> jsonDeserialize(std::string_view jsonData);
/// Empty if the key is missing, nothing if its value is no text.
std::optional<std::string> jsonDeserialize(std::string_view jsonData, std::string_view key);
int GetInt(std::string_view jsonData, std::string_view key);
std::string GetStr(std::string_view jsonData, std::string_view key);

} // namespace game::StringExtensions
