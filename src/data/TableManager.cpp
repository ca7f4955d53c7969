#include "data/TableManager.h"

#include "data/RowReader.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/State.h"

namespace game {
namespace {

using namespace engine;

std::string PathOf(std::string_view name) {
    return fmt::format("{}{}", TableManager::MEDIA_PATH, name);
}

template <class List>
List CreateTable(std::string_view name) {
    List table;
    TableManager::LoadTable(PathOf(name), table);
    return table;
}

struct Tables {
#define GAME_HOLD_TABLE(Name, accessor) const Name##List m_##Name = CreateTable<Name##List>(#Name);
    GAME_TABLES(GAME_HOLD_TABLE)
#undef GAME_HOLD_TABLE
};

} // namespace

void TableManager::Load() {
    State<Tables>();
}

#define GAME_DEFINE_ACCESSOR(Name, accessor)     \
    const Name##List& TableManager::accessor() { \
        return State<Tables>().m_##Name;         \
    }
GAME_TABLES(GAME_DEFINE_ACCESSOR)
#undef GAME_DEFINE_ACCESSOR

void TableManager::LoadTable(std::string_view filename, BaseTableList& table) {
    if (const auto text = Resources::ReadText(filename, MEDIA_EXT))
        LoadTableFromText(*text, table, fmt::format("{}{}", filename, MEDIA_EXT));
}

void TableManager::LoadTableFromText(std::string_view text, BaseTableList& table, std::string_view filename) {
    const auto lines = SplitLines(text);
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        const int number = static_cast<int>(i) + 1;
        try {
            table.SetRow(Replace(lines[i], "\\n", "\n"), number);
        } catch (const TableError& error) {
            throw StartupError(fmt::format("{}:{}: {}", filename, number, error.what()));
        }
    }
}

std::vector<std::string_view> TableManager::SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::string_view piece : Split(text, '\n')) {
        if (piece.ends_with('\r')) piece.remove_suffix(1);
        std::ranges::copy(Split(piece, '\r'), std::back_inserter(lines));
    }
    return lines;
}

std::vector<TableManager::Blank> TableManager::BlankTables() {
    std::vector<Blank> tables;
#define GAME_ADD_BLANK(Name, accessor) tables.push_back({PathOf(#Name), std::make_unique<Name##List>()});
    GAME_TABLES(GAME_ADD_BLANK)
#undef GAME_ADD_BLANK
    return tables;
}

} // namespace game
