#include "engine/json/Json.h"

#include <unordered_map>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Library = nlohmann::ordered_json;

/// Deeper text is refused, so that hostile text cannot choose how deep the writer recurses.
constexpr int kDeepest = 64;
/// An object with more members than this finds a repeated name through an index, and a smaller one by searching.
constexpr size_t kSearchedMembers = 16;

/// Builds the value as the library reads the text, in time in proportion to the text: a member's name is looked up
/// among the earlier ones of its object through an index once the object is large. A name that comes again keeps its
/// first place and takes the last value.
class Builder final : public nlohmann::json_sax<Library> {
public:
    explicit Builder(size_t* comparisons) : m_comparisons(comparisons) {}

    std::optional<Json> Take() { return std::move(m_done); }

    bool null() override { return Add(Json()); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(int64_t{value}); }
    bool number_unsigned(number_unsigned_t value) override {
        return value > INT64_MAX ? Add(static_cast<double>(value)) : Add(static_cast<int64_t>(value));
    }
    bool number_float(number_float_t value, const string_t&) override { return Add(double{value}); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

    bool key(string_t& name) override {
        if (TooDeep()) return false;
        Container& object = m_open.back();
        object.slot = Find(object, name);
        if (object.slot == object.members.size()) {
            if (!object.index.empty()) object.index.emplace(name, object.slot);
            object.members.emplace_back(std::move(name), Json());
        }
        return true;
    }

private:
    struct Container {
        bool isObject;
        Json::Array elements;
        Json::Members members;
        /// Where the value of the last name goes.
        size_t slot = 0;
        /// Each name's member, once there are more than a few.
        std::unordered_map<std::string, size_t> index;
    };

    /// What is added now would be nested deeper than allowed.
    bool TooDeep() const { return m_open.size() > kDeepest; }

    /// The member of that name, or the end.
    size_t Find(Container& object, const std::string& name) {
        if (object.members.size() < kSearchedMembers) {
            const auto found = std::ranges::find(object.members, name, &Json::Member::first);
            Count(static_cast<size_t>(std::distance(object.members.begin(), found)) + (found != object.members.end()));
            return static_cast<size_t>(std::distance(object.members.begin(), found));
        }
        if (object.index.empty()) {
            for (size_t i = 0; i < object.members.size(); ++i) object.index.emplace(object.members[i].first, i);
        }
        Count(1);
        const auto found = object.index.find(name);
        return found == object.index.end() ? object.members.size() : found->second;
    }

    void Count(size_t comparisons) {
        if (m_comparisons) *m_comparisons += comparisons;
    }

    bool Open(bool isObject) {
        if (TooDeep()) return false;
        m_open.push_back({.isObject = isObject, .elements = {}, .members = {}});
        return true;
    }

    bool Close() {
        Container closed = std::move(m_open.back());
        m_open.pop_back();
        return closed.isObject ? Add(Json::Object(std::move(closed.members))) : Add(std::move(closed.elements));
    }

    bool Add(Json value) {
        if (m_open.empty()) {
            m_done = std::move(value);
            return true;
        }
        if (TooDeep()) return false;
        Container& container = m_open.back();
        if (container.isObject) {
            container.members[container.slot].second = std::move(value);
        } else {
            container.elements.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Container> m_open;
    std::optional<Json> m_done;
    size_t* m_comparisons;
};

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

std::optional<Json> Json::Parse(std::string_view text, size_t* comparisons) {
    Builder builder(comparisons);
    if (!Library::sax_parse(text, &builder)) return std::nullopt;
    return builder.Take();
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
