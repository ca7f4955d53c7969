#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace game {

/// A line that cannot become a row.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class ColumnType { Integer, Float, Text };

struct TableLayout {
    char separator = ',';
    std::vector<ColumnType> columns;
};

/// What every table is to its loader: something that takes lines, and knows the place of each key.
class BaseTableList {
public:
    virtual ~BaseTableList() = default;

    /// Adds a row. Throws a `TableError`, and adds nothing, if the line is short or its key is taken.
    virtual void SetRow(std::string_view line, int sourceLine = 0) = 0;
    virtual TableLayout Layout() const = 0;

protected:
    void AddKey(std::string_view cell, bool isNumber, size_t place);
    std::optional<size_t> Find(int key) const;
    std::optional<size_t> Find(std::string_view key) const;

private:
    /// Lets a view be looked up without making a string of it.
    struct TextHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    std::unordered_map<int, size_t> m_byNumber;
    std::unordered_map<std::string, size_t, TextHash, std::equal_to<>> m_byText;
};

} // namespace game
