/*
 * Draws the tiers of a collecting event for whichever subclass supplies Kind. Kind leads to the
 * event row, and the row to the item that is counted and to the tier group. A claim in a tier's
 * widget calls UpdateUI again, so the count and the other tiers follow.
 */
#include "shop/events/UIPopupCollectEvent.h"

#include "account/CDBItem.h"
#include "app/EngineExtensions.h"
#include "app/popups/UIPopupMessage.h"
#include "data/TableExtensions.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "shop/packages/PanelLobbyShop_Package_Item.h"

namespace game {

REGISTER(UIPopupCollectEvent, list, txtDate, txtGetBatteryCount, exchange, btnInfo, infoTitleKey, infoTextKey);

int UIPopupCollectEvent::TierGroup(const Data_EventRow& event) const {
    return event.m_group;
}

void UIPopupCollectEvent::OnStart() {
    // The base wires the OK button, so it must run even when there is no info button.
    UIPopupEvent::OnStart();
    if (!btnInfo) return;
    SetEventOnClick(btnInfo, [this] { UIPopupMessage::ShowOK(STR::To(infoTitleKey), STR::To(infoTextKey)); });
}

void UIPopupCollectEvent::UpdateUI() {
    const auto* event = TableManager::_DATA_EVENT().GetRow(UIPopupDroneBatteryEventItem::EventOf(Kind()));
    if (!event) return;
    const int held = CDBItem::GetItemCount(event->m_eventItemIndex);
    txtDate->SetText(EventPeriod(event));
    txtGetBatteryCount->SetText(ToText(held));
    // Previews a trade of everything held: 40 items at a rate of 3 show as 120.
    if (exchange) exchange->Set(event->m_exchangeItemIndex, held * event->m_exchangeRate);

    const auto& tiers = TableExtensions::GetRows(TableManager::_DATA_EVENT_REWARDGROUP(), TierGroup(*event));
    // Stops at the shorter of the two, so a surplus tier or widget is left alone.
    for (size_t i = 0; i < std::min(tiers.size(), list.size()); ++i)
        list[i]->Set(event->m_eventItemIndex, *tiers[i], [this] { UpdateUI(); }, Kind());
}

} // namespace game
