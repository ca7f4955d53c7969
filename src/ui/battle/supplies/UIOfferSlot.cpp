/*
 * Fills a slot with an item, an ability or nothing, clearing it before each fill so that an item
 * and an ability do not show together.
 */
#include "ui/battle/supplies/UIOfferSlot.h"

//INC

namespace game {

REGISTER(UIOfferSlot, iconAssets, tsm, iconSkill, txtName);

void UIOfferSlot::ShowNothing() {
    tsm->SetActive(false);
    iconSkill->SetActive(false);
    txtName->SetText("");
}

void UIOfferSlot::ShowItem(int itemId, int count, bool isHideCount) {
    ShowNothing();
    // The icon is fetched for the first item and reused for later ones.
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
    // An ability without a row leaves the slot empty, since it has been cleared by now.
    if (!row) return;
    iconSkill->SetActive(true);
    iconSkill->GetComponent<UIAbilityFace>()->Show(*row);
    txtName->SetText(AbilityManager::GetAbilityName(ability));
}

} // namespace game
