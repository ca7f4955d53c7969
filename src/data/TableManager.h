#pragma once

#include <filesystem>

#include "data/Table.h"
#include "data/TableNames.h"
#include "data/rows/BattleRows.h"
#include "data/rows/EventRows.h"
#include "data/rows/GrowthRows.h"
#include "data/rows/ItemRows.h"
#include "data/rows/QuestRows.h"
#include "data/rows/ReservedRows.h"
#include "data/rows/ShopRows.h"
#include "data/rows/StageRows.h"
#include "data/rows/TextRow.h"

namespace game {

#define GAME_DECLARE_LIST(Name, accessor) using Name##List = Table<Name##Row>;
GAME_TABLES(GAME_DECLARE_LIST)
#undef GAME_DECLARE_LIST

/// The game's data: `TableManager::_DATA_ITEM().GetRow(10102)`. All tables are read at the first use of any, once for
/// each engine. A header that only holds a row should declare its struct rather than include this.
namespace TableManager {

inline constexpr std::string_view MEDIA_PATH = "CSV/";
inline constexpr std::string_view MEDIA_EXT = ".csv";

/// Reads them now, if that has not happened. A bad line is a `StartupError` that names it.
void Load();

#define GAME_DECLARE_ACCESSOR(Name, accessor) const Name##List& accessor();
GAME_TABLES(GAME_DECLARE_ACCESSOR)
#undef GAME_DECLARE_ACCESSOR

/// Adds the rows of the file at a resource path. A missing file adds none.
void LoadTable(std::string_view filename, BaseTableList& table);
/// Skips the header and empty lines, and turns "\n" into a line break. `filename` is for messages.
void LoadTableFromText(std::string_view text, BaseTableList& table, std::string_view filename = "text");
/// For trying a change of balance without a restart: puts each row of `folder`/NAME.txt in place of the one with its
/// key, or adds it, where NAME is "Data_ItemAbility", "Data_Stage", "Data_Monster" or "Data_Mon_Resource". The file is
/// read as a table's is. False, and nothing changes, without such a file or for another table. A bad line is a
/// `StartupError` that names it; the lines before it stay read.
bool Reload(std::string_view name, const std::filesystem::path& folder = "Data");
/// Cuts at CR, LF and CR LF.
std::vector<std::string_view> SplitLines(std::string_view text);

/// A table without rows, and the resource path of its file.
struct Blank {
    std::string path;
    std::unique_ptr<BaseTableList> table;
};
/// One for each table, for a tool that looks at the files themselves.
std::vector<Blank> BlankTables();

} // namespace TableManager
} // namespace game
