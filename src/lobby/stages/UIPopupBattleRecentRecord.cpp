/*
 * Fills a popup with the saved run of one stage and offers a new run from its floor. `Set` loads
 * the run, writes the labels and decides whether the start button is open; the button then uses
 * the floor that `Set` stored.
 */
#include "lobby/stages/UIPopupBattleRecentRecord.h"

#include "account/Record.h"
#include "account/Selection.h"
#include "account/missions/CDBMission.h"
#include "account/missions/MissionManager.h"
#include "app/EngineExtensions.h"
#include "common/RunFigures.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "lobby/StartRun.h"

namespace game {

REGISTER(UIPopupBattleRecentRecord, txtStartCost, txtChapter, txtFloor, txtRecordValue, txtMissionIndex, btnOK,
         btnStart, goStartLock);

void UIPopupBattleRecentRecord::OnStart() {
    SetEventOnClick(btnOK, [this] { Hide(); });
    SetEventOnClick(btnStart, this, &UIPopupBattleRecentRecord::StartFromHere);
}

bool UIPopupBattleRecentRecord::Set(int missionIndex) {
    const auto run = GameManager::RECORD::Load(Selection::SelectStageGroup(), missionIndex);
    const CDBMission* missions = MissionManager::Instance().currentMission();
    // A run whose stage group is 0 counts as none. All checks come before the first label or the
    // floor is changed, so a refusal leaves the popup as it was.
    if (!run || run->stageGroup == 0 || !missions || !missions->GetMissionData(missionIndex)) return false;

    const Data_ChapterRow& chapter = Selection::OrdinaryChapter();
    m_Stage = run->floor;
    txtChapter->SetText(STR::To("TXT_CHAPTER_NAME_", chapter.m_UniqueIndex));
    txtFloor->SetText(RunFigures::Floor(run->floor));
    txtRecordValue->SetText(
        RunFigures::Lines(run->clearTime, run->lv, run->continueCount, run->damage, run->damaged, run->heal));
    txtMissionIndex->SetText(StageName(missionIndex));
    txtStartCost->SetText(Format("X{0}", chapter.m_EnergyUse));
    ShowStageMissions(missionIndex);

    // One star short of `kMissionsPerGroup` keeps the lock up and the button dead.
    const bool isOpen = missions->GetStarCount(missionIndex) == kMissionsPerGroup;
    goStartLock->SetActive(!isOpen);
    btnStart->SetInteractable(isOpen);
    return true;
}

// The floor is 0 until a `Set` succeeds, and nothing starts from 0.
void UIPopupBattleRecentRecord::StartFromHere() {
    if (m_Stage > 0) StartRun(Selection::OrdinaryChapter(), true, m_Stage);
}

} // namespace game
