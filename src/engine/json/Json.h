#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// A JSON value. An object keeps the order of its members, so the same value always gives the same text.
class Json {
public:
    using Member = std::pair<std::string, Json>;
    using Array = std::vector<Json>;
    using Members = std::vector<Member>;

    Json() = default;
    Json(bool value) : m_value(value) {}
    Json(int value) : m_value(int64_t{value}) {}
    Json(int64_t value) : m_value(value) {}
    Json(float value);
    Json(double value) : m_value(value) {}
    Json(std::string value) : m_value(std::move(value)) {}
    Json(const char* value) : m_value(std::string(value)) {}
    Json(Array value) : m_value(std::move(value)) {}
    /// The members' names must differ.
    static Json Object(Members members = {});

    /// Nothing for text that is not JSON, or is nested absurdly deep. Takes time in proportion to the text, however
    /// many members its objects have. `comparisons`, if given, counts the names compared to find repeated ones.
    static std::optional<Json> Parse(std::string_view text, size_t* comparisons = nullptr);
    /// Without blanks.
    std::string Dump() const;

    bool IsNull() const { return m_value.index() == 0; }
    /// Null unless the value is a T: bool, int64_t, double, std::string, Array or Members.
    template <class T>
    const T* Get() const {
        return std::get_if<T>(&m_value);
    }
    /// Whole or not.
    std::optional<double> Number() const;

    /// Null if this is no object or has no such member.
    const Json* Find(std::string_view name) const;
    /// Empty if there is no such member, or it is no text.
    std::string Text(std::string_view name) const;
    /// Adds or replaces a member, first making this an object if it is none.
    Json& Set(std::string_view name, Json value);

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Array, Members> m_value;
};

} // namespace engine
