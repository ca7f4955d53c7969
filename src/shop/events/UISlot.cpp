/*
 * Draws one growth goal from the progress and claim state in CDBEvent. The slot keeps no goal, so
 * the popup has to call Set again after a change.
 */
#include "shop/events/UISlot.h"

#include "account/events/CDBEvent.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "shop/packages/PanelLobbyShop_Package_Item.h"

namespace game {

using CDBEvent::kGrowUp;

REGISTER(UISlot, Index, btnGetReward, txtTitle, txtProcess, reward, goComplete, goGetReward);

void UISlot::Set(const Data_Event_GrowupRow& goal) {
    // Progress is counted by goal type, so goals of one type share a counter, while claims are
    // kept for each goal.
    const int progress = CDBEvent::GetProcessGrowUp(kGrowUp, goal.m_Type);
    const bool claimed = CDBEvent::IsGet(kGrowUp, goal.m_UniqueIndex);
    txtTitle->SetText(STR::To(goal.m_Name));
    txtProcess->SetText(Format("{0} / {1}", progress, goal.m_targetCount));
    reward->Set(goal.m_reward, goal.m_count);
    // With a target of 10, a progress of 7 shows neither mark and 10 shows this one, until the
    // claim swaps it for the other.
    goComplete->SetActive(!claimed && progress >= goal.m_targetCount);
    goGetReward->SetActive(claimed);
}

} // namespace game
