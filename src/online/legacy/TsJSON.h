#pragma once

#include "app/Prelude.h"
#include "engine/json/Json.h"
#include "engine/time/Date.h"

/// Reads a node's members by their text, so that 7 and "7" are the same. A null node, a missing member and one that
/// does not parse all give the type's zero.
namespace game::TsJSON {

/// A string as it stands, nothing for null, and any other value as JSON.
std::string Text(const Json& value);
std::string Text(const Json* node, std::string_view key);

/// Each backslash-n pair becomes a line break.
std::string ToString(const Json* node, std::string_view key);
/// True only for an integer other than 0.
bool ToBoolean(const Json* node, std::string_view key);
int ToInt32(const Json* node, std::string_view key);
int64_t ToInt64(const Json* node, std::string_view key);
float ToFloat(const Json* node, std::string_view key);
/// Falls back on the system's date.
Date ToDateTime(const Json* node, std::string_view key);

/// A record whose fields are all texts. Nothing unless `json` is an object.
template <HasFields T>
std::optional<T> ToRecord(std::string_view json) {
    const auto node = Json::Parse(json);
    if (!node || !node->Get<Json::Members>()) return std::nullopt;
    T record;
    record.VisitFields([&](std::string_view name, std::string& field) { field = Text(&*node, name); });
    return record;
}

} // namespace game::TsJSON
