/*
 * Fills one line with an item's icon, its name and its share of the group's total weight.
 */
#include "shop/box/UIPopupSummonHelpItem.h"

#include "common/icons/UIIconItem.h"
#include "data/TableExtensions.h"
#include "data/TableManager.h"
#include "data/text/ShownNumber.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Label.h"

namespace game {

REGISTER(UIPopupSummonHelpItem, item, txtItem, txtProb);

void UIPopupSummonHelpItem::Set(const Data_Shop_BoxItemRow& row, float fTotalChance) {
    constexpr float kPercent = 100;
    item->SetData(row.m_ItemId, row.m_ItemCount, false);
    txtItem->SetText(TableExtensions::GetName(TableManager::_DATA_ITEM().GetRow(row.m_ItemId)));
    // A weight of 5 in a total of 200 gives 2.5 percent. The total must not be zero.
    txtProb->SetText(KroString::ShownNumber(row.m_Chance / fTotalChance * kPercent, "N3") + "%");
}

} // namespace game
