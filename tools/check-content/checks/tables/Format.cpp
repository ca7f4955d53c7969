#include "check-content/checks/tables/RowCheck.h"
#include "engine/content/Resources.h"
#include "engine/text/Text.h"

namespace check {
namespace {

using namespace engine;

void CheckLine(const RowCheck& check, std::string_view line, std::string_view header, const TableLayout& layout) {
    const auto cells = Split(line, layout.separator);
    const auto names = Split(header, layout.separator);
    check.That(cells.size() == layout.columns.size(),
               fmt::format("the line has {} fields; the table needs {}", cells.size(), layout.columns.size()));
    if (line == header || cells.size() != layout.columns.size() || names.size() != cells.size()) return;

    for (size_t i = 0; i < cells.size(); ++i) {
        const ColumnType type = layout.columns[i];
        if (type == ColumnType::Integer && !ParseInt(cells[i]))
            check.That(false, fmt::format("{} is \"{}\"; write a whole number", names[i], cells[i]));
        if (type == ColumnType::Float && !ParseFloat(cells[i]))
            check.That(false, fmt::format("{} is \"{}\"; write a number", names[i], cells[i]));
    }
}

} // namespace

// Stricter than the game, which ignores extra fields and reads a bad number as 0.
CONTENT_CHECK(TableFormat) {
    for (const auto& [path, table] : BlankTables()) {
        const std::string file = fmt::format("{}{}", path, MEDIA_EXT);
        const auto text = Resources::ReadText(path, MEDIA_EXT);
        RowCheck(problems, file, 1).That(text.has_value(), "the file is missing; add it, with its header");
        if (!text) continue;

        const TableLayout layout = table->Layout();
        const auto lines = SplitLines(*text);
        for (size_t i = 0; i < lines.size(); ++i) {
            if (i > 0 && lines[i].empty()) continue;
            const RowCheck check(problems, file, static_cast<int>(i) + 1);
            CheckLine(check, lines[i], lines.front(), layout);
            try {
                if (i > 0) table->SetRow(lines[i]);
            } catch (const TableError& error) {
                check.That(false, error.what());
            }
        }
    }
}

} // namespace check
