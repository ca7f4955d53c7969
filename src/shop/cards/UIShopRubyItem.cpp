/*
 * Fills the ruby cards from the product table and passes each tap on with the row that SetData
 * stored.
 */
#include "shop/cards/UIShopRubyItem.h"

#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "shop/IAPManager.h"
#include "shop/Till.h"

namespace game {

REGISTER(UIShopRubyItem);

void UIShopRubyItem::Fill(const std::vector<Ref<UIShopRubyItem>>& items, const Callback<>& cb) {
    auto card = items.begin();
    for (const auto& row : TableManager::_DATA_SHOP_RUBY()) {
        if (card == items.end()) return;
        (*card++)->SetData(row, cb);
    }
}

void UIShopRubyItem::SetData(const Data_Shop_RubyRow& row, Callback<> action) {
    // The card keeps the row's address, so the row must outlive it.
    m_row = &row;
    ShowGoods(row.m_name, row.m_icon, row.m_sell_ruby_count,
              Till::PriceText(&row, STR::To(row.m_localizedPriceString)));
    // Without an action or a catalogue price, the earlier callback stays.
    if (action && Till::CataloguePrice(&row)) cb = std::move(action);
}

void UIShopRubyItem::OnBuyTapped() {
    IAPManager::HandOver(m_row);
    cb();
}

} // namespace game
