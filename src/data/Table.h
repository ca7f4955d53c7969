#pragma once

#include <deque>
#include <map>

#include "data/BaseTableList.h"
#include "data/BaseTableRow.h"

namespace game {

/// Some rows of a table, in file order.
template <class Row>
using Rows = std::vector<const Row*>;

namespace detail {

template <class Row>
constexpr bool kGroupsByText = requires(Row row) { (row.*Row::kGroup).size(); };

} // namespace detail

/// The rows of one file, by key, by group and in file order. A row never moves or changes, so a pointer to one holds
/// for as long as the engine.
template <class Row>
class Table final : public BaseTableList {
public:
    using GroupKey = std::conditional_t<detail::kGroupsByText<Row>, std::string, int>;
    using GroupView = std::conditional_t<detail::kGroupsByText<Row>, std::string_view, int>;

    Table() = default;
    Table(Table&&) = default;

    /// Null if there is none.
    const Row* GetRow(typename Row::Key key) const {
        const auto place = Find(key);
        return place ? &m_Data[*place] : nullptr;
    }
    /// For the tables whose keys an enumeration names.
    template <class Enum>
        requires std::is_enum_v<Enum>
    const Row* GetRow(Enum key) const {
        return GetRow(static_cast<int>(key));
    }

    /// The rows whose `kGroup` column has this value; perhaps none.
    const Rows<Row>& Group(GroupView group) const
        requires requires { Row::kGroup; }
    {
        const auto found = m_groups.find(group);
        return found == m_groups.end() ? m_none : found->second;
    }

    auto begin() const { return m_Data.begin(); }
    auto end() const { return m_Data.end(); }
    int Count() const { return static_cast<int>(m_Data.size()); }

    Table CopyTable() const {
        Table copy(*this, m_Data);
        if constexpr (requires { Row::kGroup; }) {
            for (const Row& row : copy) copy.m_groups[row.*Row::kGroup].push_back(&row);
        }
        return copy;
    }

    // Defined in data/RowReader.h.
    void SetRow(std::string_view line, int sourceLine = 0) override;
    /// Puts the line's row in place of the one with its key, whose pointers then show the new values, or adds it. Only
    /// a tool does so: the game takes tables to be read once.
    void ReplaceRow(std::string_view line);
    TableLayout Layout() const override;

private:
    Table(const BaseTableList& keys, std::deque<Row> rows) : BaseTableList(keys), m_Data(std::move(rows)) {}

    std::deque<Row> m_Data;
    std::map<GroupKey, Rows<Row>, std::less<>> m_groups;
    Rows<Row> m_none;
};

} // namespace game
