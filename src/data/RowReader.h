#pragma once

#include <utility>

#include "data/Table.h"
#include "engine/text/Text.h"

// How rows are read, with no list of their fields: a row is brace-initialised from cells that convert to whatever
// each field is. Only code that loads tables needs this header.

namespace game {
namespace detail {

/// Becomes a field of any type, and notes which.
struct Cell {
    std::string_view text;
    ColumnType* type;

    template <class Field>
    operator Field() const {
        if constexpr (std::is_same_v<Field, std::string>) {
            *type = ColumnType::Text;
            return std::string(text);
        } else if constexpr (std::is_same_v<Field, float>) {
            *type = ColumnType::Float;
            return engine::ParseFloat(text).value_or(0);
        } else {
            *type = ColumnType::Integer;
            return static_cast<Field>(engine::ParseInt(text).value_or(0));
        }
    }
};

/// The most cells that a row can be made from.
template <class Row, class... Cells>
constexpr size_t CountColumns() {
    if constexpr (requires { Row{{}, Cells{}..., Cell{}}; }) {
        return CountColumns<Row, Cells..., Cell>();
    } else {
        return sizeof...(Cells);
    }
}

template <class Row>
using ColumnTypes = std::array<ColumnType, CountColumns<Row>()>;

/// Throws a `TableError` if there are fewer than `count`.
std::vector<std::string_view> SplitCells(std::string_view line, char separator, size_t count);

template <class Row>
Row ReadRow(std::string_view line, ColumnTypes<Row>& types) {
    const auto cells = SplitCells(line, Row::kSeparator, types.size());
    return [&]<size_t... Column>(std::index_sequence<Column...>) {
        return Row{{}, Cell{cells[Column], &types[Column]}...};
    }(std::make_index_sequence<CountColumns<Row>()>());
}

} // namespace detail

template <class Row>
void BaseTableRow<Row>::DoField(std::string_view line) {
    detail::ColumnTypes<Row> types;
    static_cast<Row&>(*this) = detail::ReadRow<Row>(line, types);
}

template <class Row>
void Table<Row>::SetRow(std::string_view line, int sourceLine) {
    Row row;
    row.DoField(line);
    row.sourceLine = sourceLine;
    AddKey(line.substr(0, line.find(Row::kSeparator)), std::is_same_v<typename Row::Key, int>, m_Data.size());
    m_Data.push_back(std::move(row));
    if constexpr (requires { Row::kGroup; }) m_groups[m_Data.back().*Row::kGroup].push_back(&m_Data.back());
}

template <class Row>
void Table<Row>::ReplaceRow(std::string_view line) {
    Row row;
    row.DoField(line);
    const std::string_view cell = line.substr(0, line.find(Row::kSeparator));
    std::optional<size_t> place;
    if constexpr (std::is_same_v<typename Row::Key, int>) {
        place = Find(engine::ParseInt(cell).value_or(0));
    } else {
        place = Find(cell);
    }
    if (!place) return SetRow(line);

    Row& kept = m_Data[*place];
    row.sourceLine = kept.sourceLine;
    if constexpr (requires { Row::kGroup; }) {
        if (row.*Row::kGroup != kept.*Row::kGroup) {
            std::erase(m_groups[kept.*Row::kGroup], &kept);
            kept = std::move(row);
            // The new group is built again, which keeps it in file order.
            Rows<Row>& group = m_groups[kept.*Row::kGroup];
            group.clear();
            for (const Row& each : m_Data)
                if (each.*Row::kGroup == kept.*Row::kGroup) group.push_back(&each);
            return;
        }
    }
    kept = std::move(row);
}

template <class Row>
TableLayout Table<Row>::Layout() const {
    detail::ColumnTypes<Row> types;
    detail::ReadRow<Row>(std::string(types.size(), Row::kSeparator), types);
    return {Row::kSeparator, {types.begin(), types.end()}};
}

} // namespace game
