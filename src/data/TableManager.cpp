/*
 * Reads the game's tables from resource text into one `Tables` object held by the engine's state,
 * and hands them out through accessors that a macro generates from `GAME_TABLES`. The first call
 * that asks for that state builds it, and each member fills itself through `CreateTable`,
 * `LoadTable` and `LoadTableFromText`. `Reload` later changes rows of the same object in place, so
 * callers see them through the accessors.
 */
#include "data/TableManager.h"

#include <fstream>
#include <functional>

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
// Only `Reload` changes one.
#define GAME_HOLD_TABLE(Name, accessor) Name##List m_##Name = CreateTable<Name##List>(#Name);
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

bool TableManager::Reload(std::string_view name, const std::filesystem::path& folder) {
    Tables& tables = State<Tables>();
    // Built anew on each call because the lambdas refer to this engine's tables; a static map
    // would keep pointing at the first engine's.
    const std::map<std::string_view, std::function<void(std::string_view)>> kReloadable{
        {"Data_ItemAbility", [&](std::string_view line) { tables.m_Data_ItemAbility.ReplaceRow(line); }},
        {"Data_Stage", [&](std::string_view line) { tables.m_Data_Stage.ReplaceRow(line); }},
        {"Data_Monster", [&](std::string_view line) { tables.m_Data_Monster.ReplaceRow(line); }},
        {"Data_Mon_Resource", [&](std::string_view line) { tables.m_Data_Mon_Resource.ReplaceRow(line); }}};
    const auto replace = kReloadable.find(name);
    const std::filesystem::path file = folder / fmt::format("{}.txt", name);
    std::ifstream stream(file, std::ios::binary);
    // Both checks come before any row is touched, and before `replace` is dereferenced.
    if (replace == kReloadable.end() || !stream) return false;

    // `lines` holds views into this string, so it must outlive the loop.
    const std::string text{std::istreambuf_iterator<char>(stream), {}};
    const auto lines = SplitLines(text);
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        try {
            // Done after the split: a line break put in earlier would cut the row in two.
            replace->second(Replace(lines[i], "\\n", "\n"));
        } catch (const TableError& error) {
            throw StartupError(fmt::format("{}:{}: {}", file.string(), i + 1, error.what()));
        }
    }
    return true;
}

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
        // Without this, the second split would turn each CR LF into an extra empty line and shift
        // the numbers in messages. "a\r\nb\rc" gives a, b, c.
        if (piece.ends_with('\r')) piece.remove_suffix(1);
        std::ranges::copy(Split(piece, '\r'), std::back_inserter(lines));
    }
    return lines;
}

std::vector<TableManager::Blank> TableManager::BlankTables() {
    std::vector<Blank> tables;
// The path has no extension, as `LoadTable` expects: "CSV/Data_Stage".
#define GAME_ADD_BLANK(Name, accessor) tables.push_back({PathOf(#Name), std::make_unique<Name##List>()});
    GAME_TABLES(GAME_ADD_BLANK)
#undef GAME_ADD_BLANK
    return tables;
}

} // namespace game
