/*
 * Shows a mileage reward with the count it needs and whether it can be claimed.
 */
#include "shop/summon/UIMileageReward.h"

#include "data/rows/ShopRows.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"

namespace game {

REGISTER(UIMileageReward, btnGetReward, goState_Get, goState_Complete, txtNeeded);

void UIMileageReward::ShowReward(const Data_Shop_MileageRow& row, bool reached, bool taken) {
    Set(row.m_RewardItemIndex, row.m_RewardItemCount);
    txtNeeded->SetText(ToText(row.m_MilegeCount));
    // Below the threshold both marks are off; once it is reached, exactly one is on, depending on
    // whether the reward was taken.
    goState_Get->SetActive(reached && !taken);
    goState_Complete->SetActive(reached && taken);
}

} // namespace game
