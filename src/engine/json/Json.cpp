#include "engine/json/Json.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Library = nlohmann::ordered_json;

/// Converting recurses, so hostile text must not choose the depth.
constexpr int kDeepest = 64;

Json FromLibrary(const Library& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number_float() || (value.is_number_unsigned() && value.get<uint64_t>() > INT64_MAX))
        return value.get<double>();
    if (value.is_number()) return value.get<int64_t>();
    if (value.is_string()) return value.get<std::string>();
    if (value.is_array()) {
        Json::Array array;
        for (const Library& element : value) array.push_back(FromLibrary(element));
        return array;
    }
    if (!value.is_object()) return {};
    Json object = Json::Object();
    for (const auto& member : value.items()) object.Set(member.key(), FromLibrary(member.value()));
    return object;
}

Library ToLibrary(const Json& value) {
    if (const auto* flag = value.Get<bool>()) return *flag;
    if (const auto* whole = value.Get<int64_t>()) return *whole;
    if (const auto* real = value.Get<double>()) return std::isfinite(*real) ? *real : 0.0;
    if (const auto* text = value.Get<std::string>()) return *text;
    Library result;
    if (const auto* array = value.Get<Json::Array>()) {
        result = Library::array();
        for (const Json& element : *array) result.push_back(ToLibrary(element));
    } else if (const auto* members = value.Get<Json::Members>()) {
        result = Library::object();
        for (const auto& [name, member] : *members) result[name] = ToLibrary(member);
    }
    return result;
}

} // namespace

// Through its shortest text, so that 0.1f is written as 0.1.
Json::Json(float value) : m_value(std::strtod(fmt::format("{}", value).c_str(), nullptr)) {}

Json Json::Object(Members members) {
    Json object;
    object.m_value = std::move(members);
    return object;
}

std::optional<Json> Json::Parse(std::string_view text) {
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, Library::parse_event_t, Library&) { return !(tooDeep |= depth > kDeepest); };
    const Library parsed = Library::parse(text, watchDepth, false);
    if (tooDeep || parsed.is_discarded()) return std::nullopt;
    return FromLibrary(parsed);
}

std::string Json::Dump() const {
    return ToLibrary(*this).dump(-1, ' ', false, Library::error_handler_t::replace);
}

std::optional<double> Json::Number() const {
    if (const auto* whole = Get<int64_t>()) return static_cast<double>(*whole);
    if (const auto* real = Get<double>()) return *real;
    return std::nullopt;
}

const Json* Json::Find(std::string_view name) const {
    const auto* members = Get<Members>();
    if (!members) return nullptr;
    const auto found = std::ranges::find(*members, name, &Member::first);
    return found == members->end() ? nullptr : &found->second;
}

std::string Json::Text(std::string_view name) const {
    const Json* member = Find(name);
    return member && member->Get<std::string>() ? *member->Get<std::string>() : "";
}

Json& Json::Set(std::string_view name, Json value) {
    if (!Get<Members>()) m_value = Members();
    auto& members = std::get<Members>(m_value);
    const auto found = std::ranges::find(members, name, &Member::first);
    if (found == members.end()) {
        members.push_back({std::string(name), std::move(value)});
    } else {
        found->second = std::move(value);
    }
    return *this;
}

} // namespace engine
