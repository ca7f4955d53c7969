/*
 * Sells the products whose keys the caller passes, each for rubies and once per show. Showing
 * looks up a table row for each product; buying takes the payment, clears that row and delivers
 * the goods. The row thus tells whether a product is still for sale, and the popup closes when
 * none has one left.
 */
#include "battleui/supplies/UIPopupDroneShop.h"

#include "account/Account.h"
#include "account/CDBItem.h"
#include "account/CDBMail.h"
#include "app/EngineExtensions.h"
#include "app/popups/UIPopupMessage.h"
#include "battle/abilities/AbilityManager.h"
#include "battleui/supplies/UIOfferSlot.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "online/AnalyticsManager.h"
#include "shop/ruby/UIPopupNotEnoughRuby.h"

namespace game {
namespace {

constexpr int kAbilityProduct = 2;

// Raises an ability at once, or puts an item into the inventory. If that is full, the item goes
// out by mail and a message tells the player, so a paid item isn't lost.
void Deliver(const Data_Drone_StageShopRow& row) {
    if (row.m_itemtype == kAbilityProduct) {
        AbilityManager::Lvup(static_cast<eABILITY_TYPE>(row.m_ItemIndex));
    } else if (!CDBItem::IsFull()) {
        CDBItem::MakeNewItem(row.m_ItemIndex, row.m_Count, 0);
    } else {
        CDBMail::SetData("TXT_INVENTORY_MAX_MAIL_TITLE", "TXT_INVENTORY_MAX_MAIL_BODY", CDBMail::InAMonth().ToString(),
                         row.m_ItemIndex, row.m_Count, true);
        UIPopupMessage::ShowOK(STR::TXT_INVENTORY_MAX_MAIL_SEND());
    }
}

} // namespace

REGISTER(UIPopupDroneShop, btnClose, txtCurGoodsValue, products);

void UIPopupDroneShop::OnStart() {
    SetEventOnClick(btnClose, [this] { Hide(); });
    // The handlers hold references into the list, so it must not grow or shrink after this.
    for (ProductInfo& product : products) SetEventOnClick(product.btnBuy, [this, &product] { Buy(product); });
}

void UIPopupDroneShop::OnShow(const IParams* p) {
    Params params;
    KeepParams(p, params);
    // Brings the keys to the number of products, so the index below stays in range. With one key
    // for two products the second key is 0; keys beyond the products are dropped.
    params.products.resize(products.size());
    for (size_t i = 0; ProductInfo & product : products) {
        const auto* row = product.row = TableManager::_DATA_DRONE_STAGESHOP().GetRow(params.products[i++]);
        product.btnBuy->SetInteractable(row != nullptr);
        product.btnBuy->Caption()->SetText(row ? ToText(row->m_PriceRuby) : "");
        if (!row) {
            product.slot->ShowNothing();
        } else if (row->m_itemtype == kAbilityProduct) {
            product.slot->ShowAbility(row->m_ItemIndex);
        } else {
            // The count is hidden for a single piece and shown from 2 on.
            product.slot->ShowItem(row->m_ItemIndex, row->m_Count, row->m_Count < 2);
        }
    }
    // Writes the balance now, so that the popup doesn't open with an old one.
    OnFrame();
}

void UIPopupDroneShop::OnFrame() {
    txtCurGoodsValue->SetText(ToText(GameManager::ACCOUNT::CashTotal()));
}

void UIPopupDroneShop::Buy(ProductInfo& product) {
    if (!product.row) return;
    // The row is kept when the payment fails, so the product can still be bought once the player
    // has more rubies.
    if (!GameManager::ACCOUNT::UseCash(product.row->m_PriceRuby)) return UIPopupNotEnoughRuby::Ask({});
    // Marked as sold before delivery, so another click on it ends at the check above. The
    // reference stays good, as it leads to the table's row and not to the cleared pointer.
    const Data_Drone_StageShopRow& row = *std::exchange(product.row, nullptr);
    product.btnBuy->SetInteractable(false);
    Deliver(row);
    // The event's name ends in a zero-width space, which is part of the string sent.
    AnalyticsManager::SendCustom("shop_dron\u200b", "buyitem", row.m_ItemIndex);
    // A product that had no row from the start counts as sold here.
    if (std::ranges::none_of(products, &ProductInfo::row)) Hide();
}

} // namespace game
