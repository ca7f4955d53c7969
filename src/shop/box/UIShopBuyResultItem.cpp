/*
 * Shows one grant with its name, through whichever of two icons suits its kind.
 */
#include "shop/box/UIShopBuyResultItem.h"

#include "common/icons/UIIcon.h"
#include "data/TableEnums.h"
#include "data/TableExtensions.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Label.h"
#include "shop/Till.h"

namespace game {

REGISTER(UIShopBuyResultItem, txtName, iconItem, iconMaterial);

void UIShopBuyResultItem::Set(int grant, int count) {
    const auto* row = TableManager::_DATA_TOTALINDEX().GetRow(grant);
    // A grant that has no row in the index counts as a non-item, so it uses iconMaterial and the
    // name with its count.
    const bool isItem = row && row->m_Type == eTOTAL_TYPE::ITEM;
    iconItem->SetActive(isItem);
    iconMaterial->SetActive(!isItem);
    (isItem ? iconItem : iconMaterial)->SetData(grant, count, count == 1);
    txtName->SetText(isItem ? TableExtensions::GetName(row) : Till::NameWithCount(grant, count));
}

} // namespace game
