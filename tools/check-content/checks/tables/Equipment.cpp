// What the equipment, talent and enhancement screens take for granted.

#include <map>

#include "account/CDBItem.h"
#include "check-content/checks/tables/RowCheck.h"
#include "data/TableExtensions.h"

namespace check {
namespace {

/// The tutorial hands out so many chips, for an enchant of the starting weapon or of the one from its box.
constexpr int kWeaponChip = 1001, kTutorialChips = 5, kTutorialWeapon = 10103;
constexpr int kAssuredAttack = 8;
/// A list of the enhancement page has so many lines, and room to show so many of them.
constexpr int kStatLines = 6, kShownStatLines = 5;

/// Equipment is numbered type, grade, family: the same number without its grade. Anything else stands alone.
int FamilyOf(const Data_ItemRow& item) {
    return item.m_Type < eITEM_TYPE::COSTUME ? item.m_UniqueIndex - item.m_Grade * 100 : item.m_UniqueIndex;
}

bool IsBox(const Data_ItemRow& item) {
    const auto* grant = _DATA_TOTALINDEX().GetRow(item.m_UniqueIndex);
    return grant && grant->m_Type == eTOTAL_TYPE::BOX;
}

void CheckFirstEnchant(const Data_ItemRow& row, const RowCheck& check) {
    if (row.m_UniqueIndex != CDBItem::kStartingWeapon && row.m_UniqueIndex != kTutorialWeapon) return;
    const auto* cost = TableExtensions::GetRow(_DATA_ITEMLEVEL(), row.m_linkLevel, 0);
    check.That(CELL(m_linkLevel),
               cost && cost->m_needItemIndex1 == kWeaponChip && cost->m_needItemValue1 <= kTutorialChips,
               "its first enchant must take at most the 5 of item 1001 that the tutorial gives");
}

void CheckEnhancement(const Data_Char_EnhanceRow& row, const RowCheck& check) {
    if (row.m_isPercent == 1)
        check.That(CELL(m_MaxValue), row.m_MaxValue >= 10 && row.m_Unit == "%",
                   "a per-cent stat is stored times 10, and its unit is %");
    const auto& page = _DATA_CHAR_ENHANCE().Group(row.m_Group);
    check.That(CELL(m_Group),
               std::ssize(page) <= kStatLines &&
                   std::ranges::count(page, 1, &Data_Char_EnhanceRow::m_isShow) <= kShownStatLines,
               "a page holds 6 stats, of which it can show 5");
}

} // namespace

CONTENT_CHECK(EquipmentTables) {
    EachRow(problems, _DATA_ITEM(), CheckFirstEnchant);
    EachRow(problems, _DATA_CHAR_ENHANCE(), CheckEnhancement);

    std::map<std::string, int> families;
    EachRow(problems, _DATA_ITEM(), [&](const auto& row, const RowCheck& check) {
        if (IsBox(row)) return;
        check.That(CELL(m_Icon), families.emplace(row.m_Icon, FamilyOf(row)).first->second == FamilyOf(row),
                   "another kind of item has that picture");
    });

    EachRow(problems, _DATA_TALENT(), [](const auto& row, const RowCheck& check) {
        check.That(CELL(m_Icon), std::ranges::count(_DATA_TALENT(), row.m_Icon, &Data_TalentRow::m_Icon) == 1,
                   "another talent has that picture");
        if (row.m_UniqueIndex == static_cast<int>(eTALENT_TYPE::ATK))
            check.That(CELL(m_MaxLv), row.m_MaxLv >= kAssuredAttack, "attack is raised to 8 without a draw");
    });
}

} // namespace check
