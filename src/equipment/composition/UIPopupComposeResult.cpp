/*
 * Compares two items by top level and by one main stat. The type of each item decides which stat
 * is read, but the stat's name comes from the made item alone. Both should therefore be of one
 * type, or the earlier value would stand under a name that does not fit it.
 */
#include "equipment/composition/UIPopupComposeResult.h"

#include "common/icons/UIIconItem.h"
#include "data/TableExtensions.h"
#include "data/text/ShownNumber.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Label.h"
#include "equipment/items/ItemFacts.h"

namespace game {
namespace {

struct MainStat {
    std::string nameKey, value;
};

/// An item without a row of stats has zeros.
MainStat MainStatOf(const CDBItem& item) {
    const Data_ItemAbilityRow* found = ItemFacts::AbilityRow(item);
    const Data_ItemAbilityRow row = found ? *found : Data_ItemAbilityRow();
    // Key and value are chosen together, so that a name always goes with its own number. Types
    // without a case of their own show damage.
    switch (item.Type()) {
        case eITEM_TYPE::ARMOR: return {"TXT_COMPOSITION_STAT_HP", KroString::ShownNumber(row.m_health)};
        case eITEM_TYPE::PET: return {"TXT_COMPOSITION_STAT_PET_ATK", KroString::ShownNumber(row.m_petDamage)};
        case eITEM_TYPE::ACCESSORY:
            return {"TXT_COMPOSITION_STAT_ATK_PER", KroString::ShownNumber(row.m_damagePercent) + "%"};
        default: return {"TXT_COMPOSITION_STAT_ATK", KroString::ShownNumber(row.m_damage)};
    }
}

} // namespace

REGISTER(UIPopupComposeResult, icon, txtName, txtGrade, txtMaxLvBefore, txtMaxLvAfter, txtStat, txtStatBefore,
         txtStatAfter);

void UIPopupComposeResult::OnShow(const IParams* p) {
    Params params;
    // If the params are not taken over, the labels keep their texts and neither item is read.
    if (!KeepParams(p, params)) return;
    const Data_ItemRow* row = params.itemData->ItemRow();
    icon->SetData(params.itemData);
    txtName->SetText(TableExtensions::GetName(row));
    txtGrade->SetText(TableExtensions::GetGradeText(row));
    txtMaxLvBefore->SetText(ToText(params.prevItemData->ItemRow()->m_maxLevel));
    txtMaxLvAfter->SetText(ToText(row->m_maxLevel));

    const MainStat after = MainStatOf(*params.itemData);
    // The name is a text key, while the two values are finished text.
    txtStat->SetKey(after.nameKey);
    txtStatBefore->SetText(MainStatOf(*params.prevItemData).value);
    txtStatAfter->SetText(after.value);
}

} // namespace game
