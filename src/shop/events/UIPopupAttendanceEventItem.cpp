/*
 * Draws one day and claims its reward. Set has to run first, as it stores the row and the callback
 * that a click uses. A claim goes through CDBAttendance, then opens the reward list and calls
 * back, upon which the calendar calls Set on this same item again.
 */
#include "shop/events/UIPopupAttendanceEventItem.h"

#include "account/Rewards.h"
#include "account/passes/CDBAttendance.h"
#include "app/EngineExtensions.h"
#include "app/popups/PopupManager.h"
#include "common/icons/UIIconItem.h"
#include "common/rewards/UIPopupRewardList.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"

namespace game {

REGISTER(UIPopupAttendanceEventItem, txtDay, btnGet, goComplete, listItem);

void UIPopupAttendanceEventItem::OnStart() {
    SetEventOnClick(btnGet, [this] { OnClickGet(); });
}

void UIPopupAttendanceEventItem::Set(const Data_AttendanceRow& row, Callback<> cb) {
    // Keeps a pointer, not a copy, so the row must outlive its use here.
    m_row = &row;
    cbGet = std::move(cb);

    const Rewards rewards = RewardsOfGroup(row.m_RewardGroupIndex);
    // With three icons and two rewards the third icon is hidden; rewards beyond the icons are not
    // drawn.
    for (size_t i = 0; i < listItem.size(); ++i) {
        listItem[i]->SetActive(i < rewards.size());
        if (i < rewards.size()) listItem[i]->SetData(rewards[i].index, rewards[i].count, false);
    }
    txtDay->SetText(ToText(row.m_UniqueIndex));
    btnGet->SetActive(CDBAttendance::IsAttendance(row.m_UniqueIndex));
    goComplete->SetActive(CDBAttendance::IsGet(row.m_UniqueIndex));
}

void UIPopupAttendanceEventItem::OnClickGet() {
    if (!m_row || CDBAttendance::IsGet(m_row->m_UniqueIndex)) return;
    if (CDBAttendance::Get(*m_row)) {
        // The claim has already gone through. If the popup is missing or its Set returns false,
        // just the list is left out.
        const auto popup = PopupManager::Get<UIPopupRewardList>();
        if (popup && popup->Set(m_row->m_RewardGroupIndex, false, {})) popup->Show();
    }
    // A copy: the refresh replaces the member.
    Callback<>{cbGet}();
}

} // namespace game
