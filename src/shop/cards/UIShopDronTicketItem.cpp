/*
 * Sells a fixed number of drone tickets for rubies. SetData keeps the row and fills the card, a
 * tap checks the rubies and opens a confirmation, and only the confirmation's callback runs
 * Purchase, which takes the rubies and grants the tickets.
 */
#include "shop/cards/UIShopDronTicketItem.h"

#include "account/Account.h"
#include "account/DailyLimits.h"
#include "account/Grant.h"
#include "account/PointOfChurn.h"
#include "app/popups/PopupManager.h"
#include "app/popups/UIPopupMessage.h"
#include "data/TableEnums.h"
#include "data/rows/ShopRows.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/Label.h"
#include "online/AnalyticsManager.h"
#include "shop/Till.h"
#include "shop/UIPopupShopBuyProduct.h"

namespace game {

REGISTER(UIShopDronTicketItem, txtAdsCount);

void UIShopDronTicketItem::SetData(const Data_Shop_Dron_TicketRow* row) {
    // Stored even when null, so that a card that loses its row also stops reacting to taps.
    m_row = row;
    if (!row) return;
    const int tickets = row->m_sell_dron_ticket_count;
    ShowGoods(row->m_name, row->m_icon, tickets, Format("X{0}", row->m_sell_price));
    const auto cycle = DailyLimits::CardAds(DailyLimits::Card::DroneTicket, row->m_index);
    if (txtAdsCount) txtAdsCount->SetText(Format("{0}/{1}", tickets - cycle.count, tickets));
}

void UIShopDronTicketItem::OnBuyTapped() {
    // This check takes nothing; it only keeps the confirmation from opening when the rubies are
    // short.
    if (m_row && Till::RequireRubies(m_row->m_sell_price))
        PopupManager::ActivePopup<UIPopupShopBuyProduct>()->Set(*m_row, [this] { Purchase(); });
}

// Relies on OnBuyTapped having tested m_row before it handed over the callback.
void UIShopDronTicketItem::Purchase() const {
    // The payment comes first and can still fail after the confirmation; then nothing is granted
    // or reported.
    if (!GameManager::ACCOUNT::UseCash(m_row->m_sell_price)) return;
    const int tickets = m_row->m_sell_dron_ticket_count;
    UIPopupMessage::ShowOK(Till::ReceivedText(eTOTAL_INDEX::DRONE_TICKET, tickets));
    AnalyticsManager::SendTotalEvent("use_cash", "use_cash_coin", 1);
    AnalyticsManager::SendTotalEvent("use_cash", Format("use_cash_coin_{0}", m_row->m_index), 1);
    GameManager::AddPointOfChurnAction("cash_ticket");
    GameManager::AddItem(eTOTAL_INDEX::DRONE_TICKET, tickets);
    AnalyticsManager::SendCustom_Item("item", "item_get", {{eTOTAL_INDEX::DRONE_TICKET, tickets}});
    Till::ReportPurchase(eTOTAL_INDEX::DRONE_TICKET);
}

} // namespace game
