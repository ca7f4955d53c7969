/*
 * Draws one stage marker from its mission row, the account's record and the highest floor reached.
 * `Set` stores the row that the click handlers use later, and reports the player's place through a
 * callback. A reward taken from the box is marked in the record, then granted through
 * `PanelStage`, whose refresh leads back to `Set`.
 */
#include "lobby/stages/PanelStageItem.h"

#include "account/Selection.h"
#include "account/missions/CDBMission.h"
#include "account/missions/MissionManager.h"
#include "app/EngineExtensions.h"
#include "app/audio/Sound.h"
#include "app/popups/PopupManager.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "lobby/ShowOnly.h"
#include "lobby/stages/PanelStage.h"
#include "lobby/stages/UIPopupBattleRecentRecord.h"
#include "lobby/stages/UIPopupRewardListFirst.h"

namespace game {
namespace {

constexpr int kLastStage = 10;

} // namespace

REGISTER(PanelStageItem, listStar, listBox, listLastBox, listDot, listDotFront, txtStage, btnBox, btnStage, colorEnable,
         colorDisable, fOffset);

void PanelStageItem::OnStart() {
    SetEventOnClick(btnBox, [this] { OpenBox(); });
    SetEventOnClick(btnStage, [this] {
        const auto popup = PopupManager::Get<UIPopupBattleRecentRecord>();
        if (popup->Set(m_row->m_missionIndex)) popup->Show();
    });
}

// Reaching the end floor decides the colour of the label and whether the box is locked. A locked
// box stays locked whatever the record says; only then does the record tell a waiting box from a
// taken one.
void PanelStageItem::Set(const Data_Stage_MissionRow& row, int topFloor, const Callback<Vec3>& cbSetPlayer) {
    m_row = &row;
    const auto record = MissionManager::Instance().currentMission();
    const bool reached = topFloor >= row.m_endfloor;
    txtStage->SetText(Format("{0}-{1}", Selection::SelectChapter(), row.m_endfloor));
    txtStage->SetColor(reached ? colorEnable : colorDisable);
    for (const Ref<Object> art : listLastBox) art->SetActive(row.m_missionIndex == kLastStage);
    for (int i = 0; i < std::ssize(listStar); ++i) listStar[i]->SetActive(record->IsClear(row.m_missionIndex, i));

    if (topFloor == row.m_endfloor) cbSetPlayer(Owner().LocalPosition());
    ShowDots(topFloor, cbSetPlayer);
    Updatebox(!reached ? kLocked : record->IsGetStageReward(row.m_missionIndex) ? kTaken : kWaiting);
}

void PanelStageItem::ShowDots(int topFloor, const Callback<Vec3>& cbSetPlayer) {
    // A stage with fewer floors than dots is counted back from its end while the player is in it.
    const int dots = static_cast<int>(listDotFront.size());
    // With floors 10 to 15 and five dots, the dots stand for 10 to 14; at floor 12 three are lit
    // and the player is on the third. With floors 10 to 12, being on 11 makes the first dot 12 - 5
    // = 7, so the dots stand for 7 to 11 and the player is on the last.
    const bool isInside = m_row->m_startfloor < topFloor && topFloor <= m_row->m_endfloor;
    const int firstFloor =
        isInside && m_row->m_endfloor - m_row->m_startfloor < dots ? m_row->m_endfloor - dots : m_row->m_startfloor;
    for (int i = 0; i < dots; ++i) {
        listDotFront[i]->SetActive(firstFloor + i <= topFloor);
        // Dots are placed relative to the marker, so its own position is added to get one within
        // the map.
        if (firstFloor + i == topFloor) cbSetPlayer(Owner().LocalPosition() + listDot[i]->LocalPosition());
    }
}

// Spreads the dots evenly between this marker and the previous one, leaving `fOffset` free at both
// ends. The first dot is the nearest to the previous marker, matching the rising floors in
// `ShowDots`. With markers 140 apart, an offset of 20 and four dots, they lie 100, 80, 60 and 40
// from this marker.
void PanelStageItem::SetDotPos(Vec3 previous) {
    const Vec3 way = previous - Owner().LocalPosition(), gap = way.Normalized() * fOffset;
    const auto dots = static_cast<float>(listDot.size());
    for (size_t i = 0; i < listDot.size(); ++i)
        listDot[i]->SetLocalPosition(Vec3::Lerp(gap, way - gap, (dots - i) / (dots + 1)));
}

void PanelStageItem::DisableDot() {
    for (const Ref<Object> dot : listDot) dot->SetActive(false);
}

// Only one of the two buttons is active: once the reward is taken, the box gives way to the button
// for the latest run.
void PanelStageItem::Updatebox(BoxState state) {
    m_boxState = state;
    ShowOnly(listBox, state);
    btnBox->SetActive(state != kTaken);
    btnStage->SetActive(state == kTaken);
}

// A locked box can be opened too, but only a waiting one is passed as ready to take.
void PanelStageItem::OpenBox() {
    const auto popup = PopupManager::Get<UIPopupRewardListFirst>();
    if (popup->Set(*m_row, m_boxState == kWaiting, [this](const auto& rows) { cbGetReward(rows); })) popup->Show();
}

// The empty check comes first, so a reward without rows is never marked as taken. Items are
// granted only if `GetStageReward` succeeds.
void PanelStageItem::cbGetReward(const std::vector<const Data_RewardRow*>& rows) {
    GameManager::PlayFX("Eff_get_item_battle");
    if (!rows.empty() && MissionManager::Instance().currentMission()->GetStageReward(m_row->m_missionIndex))
        PanelStage::GrantAndRefresh(rows);
}

} // namespace game
