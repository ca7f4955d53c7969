/*
 * Shows the goals of the growth event in fixed slots and claims them. A slot's Index is the link:
 * GetGrowupRow turns it into a goal of the event's group, both for drawing and for a click. The
 * slots only draw; the conditions for a claim are checked here.
 */
#include "shop/events/UIPopupEventEnchantMission.h"

#include "account/Rewards.h"
#include "account/events/CDBEvent.h"
#include "app/EngineExtensions.h"
#include "data/TableExtensions.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "shop/events/UIPopupEvent.h"
#include "shop/packages/PanelLobbyShop_Package_Item.h"

namespace game {

using CDBEvent::kGrowUp;

REGISTER(UIPopupEventEnchantMission, btnClose, txtDate, slots, LastSlot);

const Data_Event_GrowupRow* UIPopupEventEnchantMission::GetGrowupRow(int number) {
    const auto* event = TableManager::_DATA_EVENT().GetRow(kGrowUp);
    if (!event) return nullptr;
    const Data_Event_GrowupRow* found = nullptr;
    // The loop does not stop at a match, so a later row with the same number wins.
    for (const auto* goal : TableExtensions::GetRows(TableManager::_DATA_EVENT_GROWUP(), event->m_group)) {
        if (goal->m_Number == number) found = goal;
    }
    return found;
}

// Works on a copy, since appending to the member would make it grow with each call.
std::vector<Ref<UISlot>> UIPopupEventEnchantMission::AllSlots() const {
    auto all = slots;
    all.push_back(LastSlot);
    return all;
}

void UIPopupEventEnchantMission::OnStart() {
    SetEventOnClick(btnClose, [this] { Hide(); });
    // The handler holds the slot and reads its Index at the click, not when it is wired.
    for (const Ref<UISlot> slot : AllSlots())
        SetEventOnClick(slot->btnGetReward, [this, slot] { OnClickGetReward(slot->Index); });
}

void UIPopupEventEnchantMission::UpdateUI() {
    txtDate->SetText(EventPeriod(TableManager::_DATA_EVENT().GetRow(kGrowUp)));
    for (const Ref<UISlot> slot : AllSlots()) {
        if (const auto* goal = GetGrowupRow(slot->Index)) slot->Set(*goal);
    }
}

void UIPopupEventEnchantMission::OnClickGetReward(int number) {
    const auto* goal = GetGrowupRow(number);
    // The claim state is looked up by the goal's unique key, not by the slot number.
    if (!goal || CDBEvent::IsGet(kGrowUp, goal->m_UniqueIndex) || !CDBEvent::IsComplete(kGrowUp, goal->m_UniqueIndex))
        return;
    if (CDBEvent::GetItem(kGrowUp, *goal)) ShowRewards({{goal->m_reward, goal->m_count}});
    UpdateUI();
}

} // namespace game
