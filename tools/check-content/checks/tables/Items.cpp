#include "check-content/checks/tables/RowCheck.h"

namespace check {
namespace {

void CheckEquipment(const Data_ItemRow& row, const RowCheck& check) {
    const auto levels = static_cast<size_t>(row.m_maxLevel) + 1;
    check.That(CELL(m_linkAbility), _DATA_ITEMABILITY().Group(row.m_linkAbility).size() == levels,
               "that group of Data_ItemAbility needs a row for each level from 0 to m_maxLevel");
    const auto& costs = _DATA_ITEMLEVEL().Group(row.m_linkLevel);
    check.That(CELL(m_linkLevel), costs.size() == levels && costs.back()->m_needItemValue1 == 0,
               "that group of Data_ItemLevel needs a row for each level from 0 to m_maxLevel, the last costing none");
    if (row.m_LinkFusion == 0) return;

    check.Names(CELL(m_LinkFusion), _DATA_ITEM_FUSION());
    const auto* fusion = _DATA_ITEM_FUSION().GetRow(row.m_LinkFusion);
    if (const auto* result = fusion ? _DATA_ITEM().GetRow(fusion->m_ResultItem) : nullptr)
        check.That(CELL(m_LinkFusion), result->m_Type == row.m_Type && result->m_maxLevel >= row.m_maxLevel,
                   "its result must be of the same type, with at least as many levels");
}

void CheckItem(const Data_ItemRow& row, const RowCheck& check) {
    const auto* grant = _DATA_TOTALINDEX().GetRow(row.m_UniqueIndex);
    const bool isBox = grant && grant->m_Type == eTOTAL_TYPE::BOX;
    check.That(isBox || (grant && grant->m_Type == eTOTAL_TYPE::ITEM),
               "an item needs a row of kind 5 or 11 in Data_TotalIndex");
    check.Text(CELL(m_Name));
    if (!isBox) check.Text("TXT_ITEM_CONTENTS_", row.m_UniqueIndex);
    check.Text("TXT_ITEM_GRADE_", row.m_Grade);
    check.Picture(CELL(m_Icon));
    check.OneOf(CELL(m_Type), {1, 2, 3, 4, 5, 10});

    if (row.m_Type == eITEM_TYPE::MATERIAL) {
        if (!isBox) check.Positive(CELL(m_Countble));
    } else if (row.m_Type == eITEM_TYPE::COSTUME) {
        check.Template(CELL(m_Resource));
        check.Template(CELL(m_Resource), "_ingame");
    } else {
        CheckEquipment(row, check);
    }
}

void CheckGrant(const Data_TotalIndexRow& row, const RowCheck& check) {
    check.OneOf(CELL(m_Type), {1, 2, 3, 4, 5, 6, 7, 10, 11, 100, 201, 202, 203, 204, 205});
    check.Picture(CELL(m_Icon));
    check.Text("TXT_ITEM_NAME_", row.m_UniqueIndex);
    if (row.m_Type == eTOTAL_TYPE::ITEM || row.m_Type == eTOTAL_TYPE::BOX)
        check.Names(CELL(m_UniqueIndex), _DATA_ITEM());
    if (row.m_Type == eTOTAL_TYPE::BOX) check.NamesDraw(CELL(m_UniqueIndex), _DATA_ITEM_BOX());

    using enum eTOTAL_TYPE;
    if (row.m_UniqueIndex == eTOTAL_INDEX::CASH) check.Within(CELL(m_Type), CASH, CASH);
    if (row.m_UniqueIndex == eTOTAL_INDEX::COIN) check.Within(CELL(m_Type), COIN, COIN);
    if (row.m_UniqueIndex == eTOTAL_INDEX::ENERGY) check.Within(CELL(m_Type), ENERGY, ENERGY);
}

} // namespace

CONTENT_CHECK(ItemTables) {
    RequireRows(problems, _DATA_TOTALINDEX(), {eTOTAL_INDEX::CASH, eTOTAL_INDEX::COIN, eTOTAL_INDEX::ENERGY});
    RequireRows(problems, _DATA_ITEM(),
                {21, 22, 23, 31, 41, 1001, 1002, 1003, 1004, 1005, 10102, 10103, 20101, 100001, 100003});
    EachRow(problems, _DATA_TOTALINDEX(), CheckGrant);
    EachRow(problems, _DATA_ITEM(), CheckItem);
    RequireLevels(problems, _DATA_ITEMABILITY(), &Data_ItemAbilityRow::m_level, 0);
    RequireLevels(problems, _DATA_ITEMLEVEL(), &Data_ItemLevelRow::m_Level, 0);

    EachRow(problems, _DATA_ITEMLEVEL(), [](const auto& row, const RowCheck& check) {
        if (row.m_needItemValue1 != 0) check.Names(CELL(m_needItemIndex1), _DATA_ITEM());
        if (row.m_ExchangeItem != 0) check.Grant(CELL(m_ExchangeItem));
    });
    EachRow(problems, _DATA_ITEM_FUSION(),
            [](const auto& row, const RowCheck& check) { check.Names(CELL(m_ResultItem), _DATA_ITEM()); });
    EachRow(problems, _DATA_ITEM_BOX(), [](const auto& row, const RowCheck& check) {
        check.Names(CELL(m_ItemId), _DATA_ITEM());
        check.Positive(CELL(m_ItemCount));
    });
    EachRow(problems, _DATA_ITEM_CHIP_TRADE(), [](const auto& row, const RowCheck& check) {
        check.Names(CELL(m_group), _DATA_ITEM());
        check.That(_DATA_ITEM_CHIP_TRADE().Group(row.m_group).size() == 4, "the screen shows exactly 4 trades a chip");
        check.OneOf(CELL(m_SetItemCount), {100});
        check.Grant(CELL(m_GetItemId));
        check.Positive(CELL(m_GetItemCount));
    });
    EachRow(problems, _DATA_REWARD(), [](const auto& row, const RowCheck& check) {
        check.Grant(CELL(m_itemId));
        check.Positive(CELL(m_count));
    });
}

} // namespace check
