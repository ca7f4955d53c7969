/*
 * Maps each key of a table to its row's place, in a number map or a text map, and splits lines
 * into cells for the row reader.
 */
#include "data/BaseTableList.h"

#include "data/RowReader.h"

namespace game {

void BaseTableList::AddKey(std::string_view cell, bool isNumber, size_t place) {
    // A cell that does not parse as a number becomes key 0, so a second one is refused as a
    // duplicate.
    const bool added = isNumber ? m_byNumber.emplace(engine::ParseInt(cell).value_or(0), place).second
                                : m_byText.emplace(cell, place).second;
    if (!added) throw TableError(fmt::format("an earlier row has the key \"{}\"; give each row its own", cell));
}

std::optional<size_t> BaseTableList::Find(int key) const {
    const auto found = m_byNumber.find(key);
    return found == m_byNumber.end() ? std::nullopt : std::optional(found->second);
}

std::optional<size_t> BaseTableList::Find(std::string_view key) const {
    const auto found = m_byText.find(key);
    return found == m_byText.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string_view> detail::SplitCells(std::string_view line, char separator, size_t count) {
    auto cells = engine::Split(line, separator);
    // Extra fields pass; only too few throw.
    if (cells.size() < count)
        throw TableError(fmt::format("the line has {} fields; the table needs {}", cells.size(), count));
    return cells;
}

} // namespace game
