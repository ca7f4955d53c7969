/*
 * Reads single members out of JSON text, and filters and joins strings. The getters go through
 * Member, which parses the whole text on each call, so reading many keys from a long text repeats
 * that work.
 */
#include "app/StringExtensions.h"

#include "app/GlobalUtil.h"

namespace game::StringExtensions {
namespace {

std::optional<Json> Member(std::string_view jsonData, std::string_view key) {
    const auto object = jsonDeserialize(jsonData);
    const Json* member = object ? object->Find(key) : nullptr;
    // Copies the member, since it lives inside the parsed object, which ends with this call.
    return member ? std::optional(*member) : std::nullopt;
}

} // namespace

std::string Dash_Trim(std::string text) {
    // Signs and points go as well as dashes: "010-1234" gives "0101234", and "-1.5" gives "15".
    std::erase_if(text, [](char character) { return character < '0' || character > '9'; });
    return text;
}

std::string combine(std::string text, const std::vector<std::string>& more) {
    return text + GlobalUtil::StringAppend(more);
}

std::optional<Json> jsonDeserialize(std::string_view jsonData) {
    auto parsed = Json::Parse(jsonData);
    // Valid JSON whose top level is not an object, such as "[1]" or "5", counts as a failure too.
    return parsed && parsed->Get<Json::Members>() ? parsed : std::nullopt;
}

std::optional<std::string> jsonDeserialize(std::string_view jsonData, std::string_view key) {
    // A missing key gives an empty text; a member that is not a text gives nullopt.
    const Json member = Member(jsonData, key).value_or("");
    const std::string* text = member.Get<std::string>();
    return text ? std::optional(*text) : std::nullopt;
}

int GetInt(std::string_view jsonData, std::string_view key) {
    return Math::ToInt(Member(jsonData, key).value_or(0).Number().value_or(0));
}

std::string GetStr(std::string_view jsonData, std::string_view key) {
    return jsonDeserialize(jsonData, key).value_or("");
}

} // namespace game::StringExtensions
