#pragma once

#include "data/TableManager.h"

/// Lookups beyond a table's key, and the texts that show its rows.
namespace game::TableExtensions {

/// The rows of a group, in file order: the table's own list, which is empty for a group that it lacks.
template <class Row>
const Rows<Row>& GetRows(const Table<Row>& table, typename Table<Row>::GroupView linkGroup) {
    return table.Group(linkGroup);
}
const Rows<Data_StageRow>& GetListForStage(const Data_StageList& table, int tableKey);
const Rows<Data_Char_LevelRow>& GetList(const Data_Char_LevelList& table, int tableKey);
const Rows<Data_Stage_MissionRow>& GetList(const Data_Stage_MissionList& table, int group);

// The first row of a group that has this number or level; null if none has.
const Data_StageRow* GetStage(const Data_StageList& table, int tableKey, int stageNum);
const Data_ItemAbilityRow* GetRow(const Data_ItemAbilityList& table, int linkGroup, int enchant);
const Data_TalentAbilityRow* GetRow(const Data_TalentAbilityList& table, int group, int lv);
const Data_ItemLevelRow* GetRow(const Data_ItemLevelList& table, int group, int lv);
const Data_AbilityRow* GetRow(const Data_AbilityList& table, eABILITY_TYPE e);

// A mission's neighbours in its group; null at the ends.
const Data_Stage_MissionRow* GetNext(const Data_Stage_MissionList& table, const Data_Stage_MissionRow& row);
const Data_Stage_MissionRow* GetPrev(const Data_Stage_MissionList& table, const Data_Stage_MissionRow& row);

// In the current language. A null row gives the empty text.
std::string GetName(const Data_ItemRow* row);
std::string GetName(const Data_TotalIndexRow* row);
std::string GetName(const Data_CharacterRow* row);
std::string GetContents(const Data_ItemRow* row);
std::string GetContents(const Data_CharacterRow* row);
std::string GetGradeText(const Data_ItemRow* row);
/// A line for each stat above 0.
std::string GetItemInfo(const Data_ItemAbilityRow* row);

/// `UNKNOWN` for a null row.
eITEM_TYPE GetItemType(const Data_ItemRow* row);

/// A stat of equipment as screens list it.
struct ItemStat {
    /// Its text has "[#VALUE]" where the figure goes.
    std::string_view textKey;
    float value;
};
/// Every stat that has a text, zero or not, always in the same order.
std::vector<ItemStat> GetItemStats(const Data_ItemAbilityRow& row);

} // namespace game::TableExtensions
