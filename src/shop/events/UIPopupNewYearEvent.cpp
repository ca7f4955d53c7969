/*
 * Rebuilds the list of possible lucky bag contents on each show and sets the period and the bag
 * count. The entries are instances of a template, a fixed reward first and then one for each table
 * row. Closing and the notice on hiding come from UIPopupEvent.
 */
#include "shop/events/UIPopupNewYearEvent.h"

#include "account/Account.h"
#include "account/Rewards.h"
#include "account/events/CDBEvent.h"
#include "common/icons/UIIconItem.h"
#include "data/TableExtensions.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Label.h"

namespace game {
namespace {

/// Listed before the table's rewards.
constexpr Reward kBagGold{200, 500};

} // namespace

REGISTER(UIPopupNewYearEvent, prefNewYearEventItem, tsmScroll, txtDate, txtGetLuckyBag);

void UIPopupNewYearEvent::OnShow(const IParams*) {
    txtDate->SetText(STR::To("TXT_EVENT_PERIOD_NOTICE") +
                     EventPeriod(TableManager::_DATA_EVENT().GetRow(CDBEvent::kNewYear)));
    txtGetLuckyBag->SetText(ToText(GameManager::ACCOUNT::LuckyBagCount()));

    // Entries from an earlier show are still there, and would be listed twice without this.
    tsmScroll->DestroyChildren();
    prefNewYearEventItem.Instantiate(tsmScroll)->Set(kBagGold.index, kBagGold.count);
    for (const auto& row : TableManager::_DATA_EVENT_LUCKYBAG_REWARD())
        prefNewYearEventItem.Instantiate(tsmScroll)->Set(row.m_Reward, row.m_Count);
}

} // namespace game
