/*
 * Goes through the slots in a fixed order and returns only the changes worth making; equipping
 * them is left to the caller.
 */
#include "equipment/inventory/AutoEquip.h"

#include <algorithm>

namespace game {

EquipChoices ChooseBestEquipment() {
    using enum eITEM_SLOT;
    EquipChoices choices;
    for (const eITEM_SLOT slot : {WEAPON, ARMOR, ACC_01, ACC_02, PET}) {
        const ItemPtr worn = CDBItem::GetEquipItem(slot);
        ItemPtr best = worn;
        for (const ItemPtr& item : CDBItem::GetItemList()) {
            if (item->IsEquip() || item->Type() != CDBItem::GetItemType(slot)) continue;
            // Chosen items are not worn yet, so `IsEquip` cannot stop one from being picked for
            // both accessory slots.
            if (std::ranges::count(choices, item, &EquipChoices::value_type::second) > 0) continue;
            if (!best || CDBItem::CompareAbillity(*best, *item)) best = item;
        }
        if (best != worn) choices.emplace_back(slot, best);
    }
    return choices;
}

} // namespace game
