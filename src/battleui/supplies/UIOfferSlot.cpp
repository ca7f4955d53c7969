/*
 * Fills one slot with an item, an ability or nothing. Both ways of showing something first empty
 * the slot, so the two kinds never appear together, and then switch on the part they need and
 * write the name.
 */
#include "battleui/supplies/UIOfferSlot.h"

#include "common/abilities/UIAbilityFace.h"
#include "common/icons/UIIconAssets.h"
#include "common/icons/UIIconItem.h"
#include "data/TableExtensions.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "engine/ui/layout/Group.h"
#include "engine/ui/widgets/Label.h"
#include "units/player/abilities/AbilityManager.h"

namespace game {

REGISTER(UIOfferSlot, iconAssets, tsm, iconSkill, txtName);

void UIOfferSlot::ShowNothing() {
    tsm->SetActive(false);
    iconSkill->SetActive(false);
    txtName->SetText("");
}

void UIOfferSlot::ShowItem(int itemId, int count, bool isHideCount) {
    ShowNothing();
    // The icon is made at the first item and used again for later ones, so repeated calls don't
    // pile up icons under the same parent.
    if (!icon) {
        icon = iconAssets->GetItem(tsm);
        icon->GetComponent<Group>()->SetBlocks(false);
    }
    tsm->SetActive(true);
    icon->SetData(itemId, count, isHideCount);
    txtName->SetText(TableExtensions::GetName(TableManager::_DATA_TOTALINDEX().GetRow(itemId)));
}

void UIOfferSlot::ShowAbility(int ability) {
    ShowNothing();
    const auto* row = TableManager::_DATA_ABILITY().GetRow(ability);
    // An unknown ability leaves the slot empty, as cleared above.
    if (!row) return;
    iconSkill->SetActive(true);
    iconSkill->GetComponent<UIAbilityFace>()->Show(*row);
    txtName->SetText(AbilityManager::GetAbilityName(ability));
}

} // namespace game
