/*
 * Shows one box of the star gauge and hands out its reward. `Set` stores the star target and the
 * reward index, which the click uses later, and derives the box's look from the current mission
 * record. A taken reward is marked there before it is granted, and the panel's refresh calls `Set`
 * again.
 */
#include "lobby/stages/PanelStageRewardBox.h"

#include "account/missions/CDBMission.h"
#include "account/missions/MissionManager.h"
#include "app/EngineExtensions.h"
#include "app/audio/Sound.h"
#include "app/popups/PopupManager.h"
#include "common/rewards/UIPopupRewardList.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "lobby/ShowOnly.h"
#include "lobby/stages/PanelStage.h"

namespace game {

REGISTER(PanelStageRewardBox, listbox, btnBox, txtTarget);

void PanelStageRewardBox::OnStart() {
    SetEventOnClick(btnBox, [this] { OpenBox(); });
}

void PanelStageRewardBox::Set(int nTarget, int nRewardIndex) {
    m_nTargetCount = nTarget;
    m_nRewardIndex = nRewardIndex;
    txtTarget->SetText(ToText(nTarget));
    const auto record = MissionManager::Instance().currentMission();
    // Taken is tested first, so an opened box stays open whatever `IsCanGet` says.
    SetState(record->IsGetReward(nTarget) ? kOpened : record->IsCanGet(nTarget) ? kCanOpen : kClosed);
}

// A closed box still answers clicks; only an opened one does not.
void PanelStageRewardBox::SetState(BoxState state) {
    ShowOnly(listbox, state);
    btnBox->SetInteractable(state != kOpened);
}

// Asks the record again at the click instead of keeping the state that was last drawn.
void PanelStageRewardBox::OpenBox() {
    const auto popup = PopupManager::Get<UIPopupRewardList>();
    const bool isCanGet = MissionManager::Instance().currentMission()->IsCanGet(m_nTargetCount);
    if (popup->Set(m_nRewardIndex, isCanGet, [this](const auto& rows) { cbGetReward(rows); })) popup->Show();
}

// The sound plays in any case, but the items depend on `GetStarReward` accepting the star target.
void PanelStageRewardBox::cbGetReward(const std::vector<const Data_RewardRow*>& rows) {
    GameManager::PlayFX("Eff_get_item_battle");
    if (MissionManager::Instance().currentMission()->GetStarReward(m_nTargetCount)) PanelStage::GrantAndRefresh(rows);
}

} // namespace game
