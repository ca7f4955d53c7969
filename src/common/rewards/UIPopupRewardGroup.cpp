/*
 * Offers rewards either to take or only to look at, with one of two button objects active at a
 * time. SetGroup keeps the rows and OnShow turns them into icons; SetOwnList keeps no rows and
 * leaves the icons to its caller. The callback that Offer stores runs when the get button is
 * clicked.
 */
#include "common/rewards/UIPopupRewardGroup.h"

#include "app/EngineExtensions.h"
#include "data/TableExtensions.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Button.h"

namespace game {

REGISTER(UIPopupRewardGroup, btnGet, btnOK, goOk, goGet);

void UIPopupRewardGroup::OnStart() {
    Super::OnStart();
    SetEventOnClick(btnOK, [this] { Hide(); });
    SetEventOnClick(btnGet, [this] { OnClickGet(); });
}

void UIPopupRewardGroup::OnShow(const IParams*) {
    // No rows means that the icons were added before showing, as after SetOwnList; clearing here
    // would lose them.
    if (m_listReward.empty()) return;
    ClearIcons();
    for (const Data_RewardRow* row : m_listReward) AddIcon(row->m_itemId, row->m_count);
}

bool UIPopupRewardGroup::SetGroup(int group, bool isCanGet, GetCallback callback) {
    const auto& rows = TableExtensions::GetRows(TableManager::_DATA_REWARD(), group);
    if (rows.empty()) {
        Log::Info("Check table Data_Reward");
        return false;
    }
    m_listReward = rows;
    Offer(isCanGet, std::move(callback));
    return true;
}

void UIPopupRewardGroup::SetOwnList(Callback<> onGet) {
    m_listReward.clear();
    ClearIcons();
    Offer(true, [onGet](const RewardRows&) { onGet(); });
}

void UIPopupRewardGroup::Offer(bool isCanGet, GetCallback callback) {
    cbGet = std::move(callback);
    goGet->SetActive(isCanGet);
    goOk->SetActive(!isCanGet);
}

void UIPopupRewardGroup::OnClickGet() {
    if (!cbGet) return;
    // The callback reads a copy, so it may change m_listReward meanwhile.
    cbGet(RewardRows(m_listReward));
    Hide();
}

} // namespace game
