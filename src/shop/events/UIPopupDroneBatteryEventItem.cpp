/*
 * Draws one tier and lets the player claim it. Set stores the item, row, callback and kind that
 * the click handler works from, so it has to come first. Whether a tier is reached depends on the
 * number of items held, while CDBEvent knows which tiers are claimed, by event and row key. After
 * a claim the popup's callback runs Set on this item again.
 */
#include "shop/events/UIPopupDroneBatteryEventItem.h"

#include "account/CDBItem.h"
#include "account/Rewards.h"
#include "account/events/CDBEvent.h"
#include "app/EngineExtensions.h"
#include "common/icons/UIIconItem.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Slider.h"
#include "online/AnalyticsManager.h"

namespace game {
namespace {

struct TierKind {
    int event;
    std::string_view getKey, doneKey;
    /// Empty if claims are not reported. The services know these names with a zero-width space at the end.
    std::string_view report;
};

// The enum value is the array index, so the entries must stay in the order of eType. A new kind
// needs its entry at the matching place, or the lookup picks the wrong one or reads past the end.
const TierKind& KindOf(UIPopupDroneBatteryEventItem::eType type) {
    static constexpr TierKind kKinds[] = {
        {CDBEvent::kDroneBattery, "TXT_DRON_GET", "TXT_EVENT_DRON_BATTERY_GETBACK_GET_DONE", ""},
        {CDBEvent::kThanksgiving, "TXT_EVENT_THANKSGIVING_GET_ABLE", "TXT_EVENT_THANKSGIVING_GET_DONE",
         "evt_thxgv_21\u200B"},
        {CDBEvent::kChristmas, "TXT_EVENT_REWARD_GET", "TXT_EVENT_REWARD_GET_DONE", "evt_chris_21\u200B"},
    };
    return kKinds[static_cast<int>(type)];
}

// Looks at the row whose key is one lower. If there is none, or it belongs to another group, this
// tier is the first and starts from 0. This relies on the tiers of a group having consecutive
// keys.
int PreviousTarget(const Data_Event_RewardGroupRow& tier) {
    const auto* previous = TableManager::_DATA_EVENT_REWARDGROUP().GetRow(tier.m_UniqueIndex - 1);
    return previous && previous->m_group == tier.m_group ? previous->m_targetCount : 0;
}

} // namespace

REGISTER(UIPopupDroneBatteryEventItem, txtDay, txtGet, txtComplete, btnGet, goComplete, goGoal, rewardItem,
         sldProgress);

int UIPopupDroneBatteryEventItem::EventOf(eType type) {
    return KindOf(type).event;
}

void UIPopupDroneBatteryEventItem::OnStart() {
    SetEventOnClick(btnGet, [this] { OnClickGet(); });
}

int UIPopupDroneBatteryEventItem::Held() const {
    return CDBItem::GetItemCount(m_eventItem);
}

bool UIPopupDroneBatteryEventItem::IsClaimed() const {
    return CDBEvent::IsGet(EventOf(m_Type), m_row->m_UniqueIndex);
}

void UIPopupDroneBatteryEventItem::Set(int eventItem, const Data_Event_RewardGroupRow& row, Callback<> cb, eType type) {
    m_eventItem = eventItem;
    m_row = &row;
    cbGet = std::move(cb);
    m_Type = type;

    SetActive(true);
    rewardItem->SetData(row.m_reward, row.m_count, false);
    txtDay->SetText(ToText(row.m_targetCount));
    txtGet->SetText(STR::To(KindOf(type).getKey));
    txtComplete->SetText(STR::To(KindOf(type).doneKey));

    const bool reached = Held() >= row.m_targetCount;
    goGoal->SetActive(reached);
    goComplete->SetActive(IsClaimed());
    btnGet->SetActive(reached && !IsClaimed());

    const int previous = PreviousTarget(row);
    // The bar covers just the step from the previous target to this one. With targets 10 and 30
    // and 18 items held, the second tier's bar runs from 0 to 20 and stands at 8.
    sldProgress->SetRange(0, row.m_targetCount - previous);
    sldProgress->SetValue(Held() - previous);
}

void UIPopupDroneBatteryEventItem::OnClickGet() {
    // The null check covers a click before Set; the other two repeat the conditions under which
    // the button is shown.
    if (!m_row || IsClaimed() || Held() < m_row->m_targetCount) return;
    if (CDBEvent::GetItem(EventOf(m_Type), *m_row)) {
        ShowRewards({{m_row->m_reward, m_row->m_count}});
        // A copy: the refresh replaces the member.
        Callback<>{cbGet}();
    }
    // For row 12, item 340 and 25 held, the text sent is "12/340_25".
    if (const std::string_view report = KindOf(m_Type).report; !report.empty()) {
        AnalyticsManager::SendCustom(report, "reward_click",
                                     Format("{0}/{1}_{2}", m_row->m_UniqueIndex, m_eventItem, Held()), true);
    }
}

} // namespace game
