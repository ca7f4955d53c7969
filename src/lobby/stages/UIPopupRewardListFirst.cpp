/*
 * Fills in a stage's three missions and their stars, then leaves the reward rows and the callback
 * to the base popup.
 */
#include "lobby/stages/UIPopupRewardListFirst.h"

#include "account/missions/CDBMission.h"
#include "account/missions/MissionManager.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "engine/ui/widgets/Label.h"

namespace game {

REGISTER(UIPopupRewardListFirst, textMission_front, listStar);

bool UIPopupRewardListFirst::Set(const Data_Stage_MissionRow& row, bool isCanGet, GetCallback callback) {
    const std::pair<int, int> missions[] = {{row.m_missionType01, row.m_missionValue01},
                                            {row.m_missionType02, row.m_missionValue02},
                                            {row.m_missionType03, row.m_missionValue03}};
    // The index picks the label, the star and the mission in the record alike, so the three must
    // keep the same order. Both lists need three entries, or `at` throws.
    for (int i = 0; i < std::ssize(missions); ++i) {
        textMission_front.at(i)->SetText(MissionManager::GetString(missions[i].first, missions[i].second, false));
        listStar.at(i)->SetActive(MissionManager::Instance().currentMission()->IsClear(row.m_missionIndex, i));
    }
    // The base's answer is passed on, so it decides whether the popup may be shown.
    return SetGroup(row.m_linkBoxReward, isCanGet, std::move(callback));
}

} // namespace game
