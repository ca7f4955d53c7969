#include "online/legacy/TsJSON.h"

#include "engine/text/Text.h"
#include "engine/time/Clock.h"

namespace game::TsJSON {

std::string Text(const Json& value) {
    if (const auto* text = value.Get<std::string>()) return *text;
    return value.IsNull() ? "" : value.Dump();
}

std::string Text(const Json* node, std::string_view key) {
    const Json* member = node ? node->Find(key) : nullptr;
    return member ? Text(*member) : "";
}

std::string ToString(const Json* node, std::string_view key) {
    return Replace(Text(node, key), "\\n", "\n");
}

bool ToBoolean(const Json* node, std::string_view key) {
    return ToInt64(node, key) != 0;
}

int ToInt32(const Json* node, std::string_view key) {
    return ParseInt(Text(node, key)).value_or(0);
}

int64_t ToInt64(const Json* node, std::string_view key) {
    return ParseInt64(Text(node, key)).value_or(0);
}

float ToFloat(const Json* node, std::string_view key) {
    return ParseFloat(Text(node, key)).value_or(0);
}

Date ToDateTime(const Json* node, std::string_view key) {
    if (node && node->Find(key)) {
        const std::string text = Text(node, key);
        if (const auto date = Date::Parse(text)) return *date;
        Log::Error("invalid format DateTime " + text);
    }
    return Clock::SystemDate();
}

} // namespace game::TsJSON
