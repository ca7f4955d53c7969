#include "shop/box/UIPopupSummonHelpItem.h"

#include "data/TableExtensions.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Label.h"
#include "equipment/icons/UIIconItem.h"

namespace game {

REGISTER(UIPopupSummonHelpItem, item, txtItem, txtProb);

void UIPopupSummonHelpItem::Set(const Data_Shop_BoxItemRow& row, float fTotalChance) {
    constexpr float kPercent = 100;
    item->SetData(row.m_ItemId, row.m_ItemCount, false);
    txtItem->SetText(TableExtensions::GetName(TableManager::_DATA_ITEM().GetRow(row.m_ItemId)));
    txtProb->SetText(Format("{0:N3}%", row.m_Chance / fTotalChance * kPercent));
}

} // namespace game
