/*
 * Shows one offer of the daily list with its goods, price and state, or closes the slot if there
 * is nothing to grant.
 */
#include "shop/daily/UIListItem.h"

#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "shop/daily/DailyList.h"

namespace game {

REGISTER(UIListItem, btnGet, txtPrice, txtEnd, goReady, goEnd, goSale, goGold);

void UIListItem::ShowOffer(const Data_Shop_Item_GroupRow* row, bool isSale, bool isGet) {
    if (!row || !TableManager::_DATA_TOTALINDEX().GetRow(row->m_ItemId)) {
        goEnd->SetActive(true);
        return;
    }
    Set(row->m_ItemId, row->m_ItemCount);
    // The full price decides what reads as free, while a sale shows the halved price: 100 appears
    // as 50.
    txtPrice->SetText(row->m_Price == 0 ? STR::TXT_SHOP_ITEM_FREE() : ToText(DailyList::Price(*row, isSale)));
    goGold->SetActive(row->m_Price > 0);
    goReady->SetActive(true);
    goEnd->SetActive(isGet);
    goSale->SetActive(isSale && !isGet);
}

} // namespace game
