/*
 * Shows one tier of the pass: three reward icons, a reached mark and a progress bar. SetData keeps
 * a pointer to the table row, so the row must outlive this item, and UpdateData redraws from it. A
 * tap goes through EventGet, which redraws after a successful collection.
 */
#include "lobby/pass/PanelBattlePassItem.h"

#include "account/passes/CDBPass.h"
#include "common/icons/UIIconItem.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Slider.h"

namespace game {
namespace {

bool IsOpen(int track) {
    return track == CDBPass::kNormal || CDBPass::IsPremium();
}

} // namespace

REGISTER(PanelBattlePassItem, iconNormal, iconPremium, iconPremium2, txtPoint, sldProgress, goRewardON, goRewardOFF);

void PanelBattlePassItem::SetData(const Data_BattlePass_GroupRow& row) {
    m_row = &row;
    UpdateData();
}

void PanelBattlePassItem::UpdateData() {
    ShowTrack(CDBPass::kNormal, *iconNormal);
    ShowTrack(CDBPass::kPremium, *iconPremium);
    ShowTrack(CDBPass::kPremium2, *iconPremium2);

    const bool isReached = CDBPass::point() >= m_row->m_NeedPoint;
    goRewardON->SetActive(isReached);
    goRewardOFF->SetActive(!isReached);
    txtPoint->SetText(ToText(m_row->m_NeedPoint));

    // The bar covers only the stretch since the row with the index just below, or since 0 if there
    // is none. If that row needs 100 points and this one 250, the range is 0 to 150, and 180
    // points give 80.
    const auto* before = TableManager::_DATA_BATTLEPASS_GROUP().GetRow(m_row->m_UniqueIndex - 1);
    const int start = before ? before->m_NeedPoint : 0;
    sldProgress->SetRange(0, static_cast<float>(m_row->m_NeedPoint - start));
    sldProgress->SetValue(static_cast<float>(CDBPass::point() - start));
}

void PanelBattlePassItem::ShowTrack(int track, UIIconItem& icon) {
    const Reward reward = CDBPass::GetItemData(*m_row, track);
    icon.SetActive(reward.index != 0);
    // Index 0 means the track has no reward here, so its icon stays hidden.
    if (reward.index == 0) return;
    icon.SetData(reward.index, reward.count, false);
    icon.ShowLock(!IsOpen(track));
    icon.ShowSelect(CDBPass::IsGetReward(m_row->m_UniqueIndex, track));
    icon.ShowNew(CanGet(track));
    icon._EventClick = [this, track](Ref<UIIconItem>) { EventGet(track); };
}

bool PanelBattlePassItem::CanGet(int track) const {
    return IsOpen(track) && CDBPass::point() >= m_row->m_NeedPoint &&
           !CDBPass::IsGetReward(m_row->m_UniqueIndex, track);
}

void PanelBattlePassItem::EventGet(int track) {
    // The tap is checked again, since locked and collected icons get the handler too.
    if (CanGet(track) && CDBPass::GetReward(m_row, track)) UpdateData();
}

} // namespace game
