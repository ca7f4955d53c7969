/*
 * Shows one offer and runs the caller's action if the player accepts it. The `Set` overloads
 * reduce rows of different tables to the same five values, and `Offer` puts these on the screen
 * and stores the action. Closing the popup runs nothing.
 */
#include "shop/UIPopupShopBuyProduct.h"

#include "app/EngineExtensions.h"
#include "data/TableEnums.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Label.h"
#include "shop/Till.h"

namespace game {

REGISTER(UIPopupShopBuyProduct, goCash, goGold, imgIcon, txtProductName, txtPrice, btnClose, btBuy);

void UIPopupShopBuyProduct::OnStart() {
    SetEventOnClick(btBuy, this, &UIPopupShopBuyProduct::Buy);
    SetEventOnClick(btnClose, [this] { Hide(); });
}

void UIPopupShopBuyProduct::Set(const Data_Shop_Item_GroupRow& row, Callback<> action) {
    Set(row, row.m_Price, std::move(action));
}

void UIPopupShopBuyProduct::Set(const Data_Shop_Item_GroupRow& row, int price, Callback<> action) {
    // The cast relies on the table's price types using the numbers of `PRICE`. The price shown is
    // the argument, which may differ from the row's own.
    Offer(row.m_ItemId, row.m_ItemCount, static_cast<PRICE>(row.m_PriceType), price, std::move(action));
}

void UIPopupShopBuyProduct::Set(const Data_Shop_GoldRow& row, Callback<> action) {
    Offer(eTOTAL_INDEX::COIN, row.m_sell_gold_count, PRICE::CASH, row.m_buy_gold_cash, std::move(action));
}

void UIPopupShopBuyProduct::Set(const Data_Shop_Dron_TicketRow& row, Callback<> action) {
    Offer(eTOTAL_INDEX::DRONE_TICKET, row.m_sell_dron_ticket_count, PRICE::CASH, row.m_sell_price, std::move(action));
}

void UIPopupShopBuyProduct::Offer(int grant, int count, PRICE currency, int price, Callback<> action) {
    cbBuy = std::move(action);
    // For a currency other than these two, such as `FREE`, neither picture is shown.
    goCash->SetActive(currency == PRICE::CASH);
    goGold->SetActive(currency == PRICE::GOLD);
    txtPrice->SetText(ToText(price));
    txtProductName->SetText(Till::NameWithCount(grant, count));
    if (const auto* row = TableManager::_DATA_TOTALINDEX().GetRow(grant)) SetTexture(imgIcon, row->m_Icon);
}

void UIPopupShopBuyProduct::Buy() {
    // The action is taken out before it runs, so one offer cannot run it twice.
    std::exchange(cbBuy, {})();
    Hide();
}

} // namespace game
