/*
 * Looks up rows by group and level, steps between missions, and builds the texts shown for items
 * and characters. The lookups go through the table's groups and give null when nothing fits. The
 * text functions accept that null and return an empty string, so a lookup can be passed straight
 * to them.
 */
#include "data/TableExtensions.h"

#include "data/text/STR.h"
#include "data/text/ShownNumber.h"
#include "engine/text/Text.h"

namespace game::TableExtensions {
namespace {

// Goes through the group in file order and returns the first exact match, never the nearest lower
// value. With levels 1, 2 and 4 in a group, asking for 3 gives null.
template <class Row>
const Row* FirstWith(const Rows<Row>& rows, int Row::* column, int value) {
    const auto found = std::ranges::find(rows, value, column);
    return found == rows.end() ? nullptr : *found;
}

// Positions off either end give null, which lets GetNext and GetPrev pass theirs unchecked.
template <class Row>
const Row* At(const Rows<Row>& rows, int position) {
    return position >= 0 && position < std::ssize(rows) ? rows[position] : nullptr;
}

template <class Row>
std::string TextOf(std::string_view prefix, const Row* row) {
    return row ? STR::To(prefix, row->m_UniqueIndex) : "";
}

} // namespace

// A key without rows gives an empty list, so the result can be looped over at once. The reference
// is to the table's own list and is valid only while the table lives.
const Rows<Data_StageRow>& GetListForStage(const Data_StageList& table, int tableKey) {
    return table.Group(tableKey);
}

const Rows<Data_Char_LevelRow>& GetList(const Data_Char_LevelList& table, int tableKey) {
    return table.Group(tableKey);
}

const Rows<Data_Stage_MissionRow>& GetList(const Data_Stage_MissionList& table, int group) {
    return table.Group(group);
}

const Data_StageRow* GetStage(const Data_StageList& table, int tableKey, int stageNum) {
    return FirstWith(table.Group(tableKey), &Data_StageRow::m_StageNum, stageNum);
}

// The link group picks the item's rows, and the enchant level must equal m_level of one of them.
const Data_ItemAbilityRow* GetRow(const Data_ItemAbilityList& table, int linkGroup, int enchant) {
    return FirstWith(table.Group(linkGroup), &Data_ItemAbilityRow::m_level, enchant);
}

const Data_TalentAbilityRow* GetRow(const Data_TalentAbilityList& table, int group, int lv) {
    return FirstWith(table.Group(group), &Data_TalentAbilityRow::m_Level, lv);
}

const Data_ItemLevelRow* GetRow(const Data_ItemLevelList& table, int group, int lv) {
    return FirstWith(table.Group(group), &Data_ItemLevelRow::m_Level, lv);
}

const Data_AbilityRow* GetRow(const Data_AbilityList& table, eABILITY_TYPE e) {
    return table.GetRow(e);
}

// Missions are numbered from 1 and positions from 0.
const Data_Stage_MissionRow* GetNext(const Data_Stage_MissionList& table, const Data_Stage_MissionRow& row) {
    // A mission's number is also the position of the one after it: mission 3 stands at position 2,
    // so position 3 holds mission 4. This needs the group's rows in number order without gaps.
    // After the last mission the result is null.
    return At(table.Group(row.m_group), row.m_missionIndex);
}

const Data_Stage_MissionRow* GetPrev(const Data_Stage_MissionList& table, const Data_Stage_MissionRow& row) {
    // Two less than the number: mission 3 gives position 1, which holds mission 2. Mission 1 gives
    // -1, and so null.
    return At(table.Group(row.m_group), row.m_missionIndex - 2);
}

std::string GetName(const Data_ItemRow* row) {
    return TextOf("TXT_ITEM_NAME_", row);
}

// Shares the prefix of the item names, so a row here and an item row with the same m_UniqueIndex
// get the same name.
std::string GetName(const Data_TotalIndexRow* row) {
    return TextOf("TXT_ITEM_NAME_", row);
}

std::string GetName(const Data_CharacterRow* row) {
    return TextOf("TXT_CHARACTER_NAME_", row);
}

std::string GetContents(const Data_ItemRow* row) {
    return TextOf("TXT_ITEM_CONTENTS_", row);
}

std::string GetContents(const Data_CharacterRow* row) {
    return TextOf("TXT_CHARACTER_CONTENTS_", row);
}

std::string GetGradeText(const Data_ItemRow* row) {
    // The text goes by grade, not by m_UniqueIndex, so all items of a grade share it.
    return row ? STR::To("TXT_ITEM_GRADE_", row->m_Grade) : "";
}

eITEM_TYPE GetItemType(const Data_ItemRow* row) {
    return row ? row->m_Type : eITEM_TYPE::UNKNOWN;
}

// Lists every stat, zeros included, each with the key of its text. The order here is the order of
// the lines in GetItemInfo. Values are cast to float so that columns of different number types fit
// one list.
std::vector<ItemStat> GetItemStats(const Data_ItemAbilityRow& row) {
    const auto stat = [](std::string_view key, auto value) { return ItemStat{key, static_cast<float>(value)}; };
    return {stat("TXT_ITEM_STATUS_DAMAGE", row.m_damage),
            stat("TXT_ITEM_STATUS_ATTSPEED", row.m_attSpeed),
            stat("TXT_ITEM_STATUS_RELOAD", row.m_reload),
            stat("TXT_ITEM_STATUS_CRI", row.m_cri),
            stat("TXT_ITEM_STATUS_CRIDAMAGE", row.m_criDamage),
            stat("TXT_ITEM_STATUS_HEALTH", row.m_health),
            stat("TXT_ITEM_STATUS_DEFCOMBAT", row.m_defCombat),
            stat("TXT_ITEM_STATUS_DEFNOMAL", row.m_defNomal),
            stat("TXT_ITEM_STATUS_EVASION", row.m_evasion),
            stat("TXT_ITEM_STATUS_KNOCKBACK", row.m_knockBack),
            stat("TXT_ITEM_STATUS_DAMAGEPERCENT", row.m_damagePercent),
            stat("TXT_ITEM_STATUS_RESISTPERCENT", row.m_resistPercent),
            stat("TXT_ITEM_STATUS_HEALTHPERCENT", row.m_healthPercent),
            stat("TXT_ITEM_STATUS_RECOVERYPERCENT", row.m_recoveryPercent),
            stat("TXT_ITEM_STATUS_COINPERCENT", row.m_coinPercent),
            stat("TXT_ITEM_STATUS_PETDAMAGE", row.m_petDamage),
            stat("TXT_ITEM_STATUS_PETATTSPEED", row.m_petAttSpeed),
            stat("TXT_ITEM_STATUS_PETDAMAGEPERCENT", row.m_petDamagePercent)};
}

std::string GetItemInfo(const Data_ItemAbilityRow* row) {
    std::string info;
    if (!row) return info;
    for (const auto& [textKey, value] : GetItemStats(*row)) {
        // Zero and negative stats get no line. With a damage of 12 and all else 0, the result is
        // the damage text alone, with the shown form of 12 in place of [#VALUE]. Each line ends in
        // a line break, the last one too.
        if (value > 0) info += engine::Replace(STR::To(textKey), "[#VALUE]", KroString::ShownNumber(value)) + "\n";
    }
    return info;
}

} // namespace game::TableExtensions
