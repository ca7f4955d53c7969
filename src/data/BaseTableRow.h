#pragma once

#include <string>
#include <string_view>

namespace game {

template <class Row>
class Table;

/// The base of a table's row: a plain struct whose fields are the file's columns, in order. A field is an `int`, a
/// `float`, a `std::string` or an enumeration, and the first is the key. A row may say otherwise than the defaults
/// here, and names in `kGroup` the column that `Table::Group` goes by.
template <class Row>
struct BaseTableRow { // NOLINT(bugprone-crtp-constructor-accessibility): a row is an aggregate, filled by anyone
    using Key = int;
    static constexpr char kSeparator = ',';

    /// Fills the fields from a line of the file. Defined in data/RowReader.h.
    void DoField(std::string_view line);
    Row Clone() const { return static_cast<const Row&>(*this); }

    /// Where in its file it stands, from 1.
    int sourceLine = 0;
};

} // namespace game
