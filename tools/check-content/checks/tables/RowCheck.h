#pragma once

#include <optional>

#include <fmt/format.h>

#include "check-content/Check.h"
#include "data/TableManager.h"

/// A field of the `row` in scope, with its name for messages.
#define CELL(field) (::check::Cell{#field, row.field})

namespace check {

using namespace game;
using namespace game::TableManager;

#define CHECK_NAME_TABLE(Name, accessor)                \
    inline std::string_view FileOf(const Name##List&) { \
        return "CSV/" #Name ".csv";                     \
    }
GAME_TABLES(CHECK_NAME_TABLE)
#undef CHECK_NAME_TABLE

template <class T>
struct Cell {
    std::string_view column;
    T value;

    /// Whether it says "none": 0, "0" or nothing.
    bool IsNone() const {
        if constexpr (std::is_same_v<T, std::string>) {
            return value.empty() || value == "0";
        } else {
            return value == T{};
        }
    }
};

/// States what must hold for one row of a table, and reports what does not under the row's file and line.
class RowCheck {
public:
    RowCheck(Problems& problems, std::string_view file, int line) : m_problems(problems), m_file(file), m_line(line) {}

    void That(bool holds, std::string_view remedy) const {
        if (!holds) m_problems.push_back(fmt::format("{}:{}: {}", m_file, m_line, remedy));
    }
    template <class T>
    void That(const Cell<T>& cell, bool holds, std::string_view remedy) const {
        if (!holds) That(false, fmt::format("{} is {}; {}", cell.column, Show(cell.value), remedy));
    }

    template <class T>
    void Within(const Cell<T>& cell, std::type_identity_t<T> low, std::type_identity_t<T> high) const {
        That(cell, cell.value >= low && cell.value <= high, fmt::format("use {} to {}", Show(low), Show(high)));
    }
    template <class T>
    void Positive(const Cell<T>& cell) const {
        That(cell, cell.value > 0, "it must be above 0");
    }
    template <class T>
    void OneOf(const Cell<T>& cell, std::initializer_list<int> allowed) const {
        That(cell, std::ranges::count(allowed, static_cast<int>(cell.value)) > 0,
             fmt::format("use one of {}", fmt::join(allowed, ", ")));
    }

    template <class T, class Row>
    void Names(const Cell<T>& cell, const Table<Row>& table) const {
        That(cell, table.GetRow(cell.value), fmt::format("{} has no such row", FileOf(table)));
    }
    template <class T, class Row>
    void NamesGroup(const Cell<T>& cell, const Table<Row>& table) const {
        That(cell, !table.Group(cell.value).empty(), fmt::format("{} has no such group", FileOf(table)));
    }
    /// The group must have a row that a draw by `m_Chance` can give.
    template <class T, class Row>
    void NamesDraw(const Cell<T>& cell, const Table<Row>& table) const {
        That(cell, std::ranges::any_of(table.Group(cell.value), [](const Row* row) { return row->m_Chance > 0; }),
             fmt::format("{} has no row of that group with a weight above 0", FileOf(table)));
    }

    /// A grant of a kind that really gives something.
    void Grant(const Cell<int>& cell) const;
    void Text(const Cell<std::string>& cell) const { Names(cell, _STRING_SYSTEM()); }
    /// The key that a prefix and a number spell.
    void Text(std::string_view prefix, int number) const;
    /// A sound key, or none.
    void Sound(const Cell<std::string>& cell) const;
    void Picture(const Cell<std::string>& cell) const;
    void Template(const Cell<std::string>& cell, std::string_view suffix = {}) const;
    void Date(const Cell<std::string>& cell) const;

private:
    template <class T>
    static std::string Show(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return std::to_string(static_cast<int>(value));
        } else {
            return fmt::format(fmt::runtime(std::is_same_v<T, std::string> ? "\"{}\"" : "{}"), value);
        }
    }

    Problems& m_problems;
    std::string_view m_file;
    int m_line;
};

/// Calls `rules(row, check)` for each row.
template <class Row, class Rules>
void EachRow(Problems& problems, const Table<Row>& table, const Rules& rules) {
    for (const Row& row : table) rules(row, RowCheck(problems, FileOf(table), row.sourceLine));
}

/// For what must hold of a table as a whole. It is reported at the header.
template <class Row>
RowCheck WholeTable(Problems& problems, const Table<Row>& table) {
    return {problems, FileOf(table), 1};
}

template <class Row>
void RequireRows(Problems& problems, const Table<Row>& table, std::initializer_list<typename Row::Key> keys) {
    for (const auto key : keys)
        WholeTable(problems, table).That(table.GetRow(key), fmt::format("the game reads the row {}; add it", key));
}

/// The keys are 1, 2, 3 and so on, in file order.
template <class Row>
void RequireCounting(Problems& problems, const Table<Row>& table) {
    int expected = 0;
    EachRow(problems, table, [&](const Row& row, const RowCheck& check) {
        check.That(table.GetRow(++expected) == &row, fmt::format("keys count from 1; this one must be {}", expected));
    });
}

/// Within each group, `column` counts up from `first` in file order.
template <class Row>
void RequireLevels(Problems& problems, const Table<Row>& table, int Row::* column, int first) {
    std::map<int, int> seen;
    EachRow(problems, table, [&](const Row& row, const RowCheck& check) {
        const int expected = first + seen[row.*Row::kGroup]++;
        check.That(row.*column == expected,
                   fmt::format("a group's rows count from {}; this one must be number {}", first, expected));
    });
}

} // namespace check
