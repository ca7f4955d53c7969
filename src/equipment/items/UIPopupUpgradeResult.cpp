/*
 * Shows an item as it will be after its next enchant.
 */
#include "equipment/items/UIPopupUpgradeResult.h"

#include "engine/content/Register.h"
#include "equipment/items/ItemFacts.h"

namespace game {

REGISTER(UIPopupUpgradeResult);

void UIPopupUpgradeResult::Set(const ItemPtr& itemData) {
    if (!itemData) return;
    // An item at +4 is shown as +5, with the stats that rise from level 4 to 5.
    ShowCard(*itemData->ItemRow(), itemData->EnchantLevel() + 1,
             ItemFacts::IncreaseText(ItemFacts::AbilityRow(*itemData), ItemFacts::AbilityRow(*itemData, 1)));
}

} // namespace game
