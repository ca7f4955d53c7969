/*
 * Lays out one chapter's map and brings its markers up to date. Waking spaces the dots between
 * neighbouring markers; each refresh hands the markers their stage and the highest floor, and they
 * call back to place the player.
 */
#include "lobby/stages/PanelStageGroup.h"

#include "account/Chapter.h"
#include "account/Selection.h"
#include "account/missions/CDBMission.h"
#include "account/missions/MissionManager.h"
#include "engine/content/Register.h"
#include "lobby/stages/PanelStageItem.h"

namespace game {

REGISTER(PanelStageGroup, listStage, tsmPlayer);

void PanelStageGroup::OnWake() {
    for (size_t i = 1; i < listStage.size(); ++i) listStage[i]->SetDotPos(listStage[i - 1]->Owner().LocalPosition());
}

void PanelStageGroup::Set(bool isActive) {
    SetActive(isActive);
    if (isActive) UpdateStageInfo();
}

// The player is put on the start first, and stays there if no marker claims the floor. Marker 1
// takes row 0, marker 2 row 1, and so on, until either list ends.
void PanelStageGroup::UpdateStageInfo() {
    const int topFloor = GameManager::CHAPTER::GetStageData(Selection::SelectStageGroup()).topFloor;
    const auto& rows = MissionManager::Instance().currentMission()->GetRowMissionList();
    CBSetPlayer(listStage.at(0)->Owner().LocalPosition());
    listStage[0]->DisableDot();
    for (size_t i = 1; i < listStage.size() && i <= rows.size(); ++i)
        listStage[i]->Set(*rows[i - 1], topFloor, [this](Vec3 position) { CBSetPlayer(position); });
}

} // namespace game
