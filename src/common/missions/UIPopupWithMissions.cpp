/*
 * Fills the mission lines of a popup from one of two sources: the missions of a run, or the table
 * rows and stars of the current stage group. Both paths end in ShowMission, which sets one slot's
 * text, colour and star. An empty text hides the slot, so that is how a run without missions
 * clears the list.
 */
#include "common/missions/UIPopupWithMissions.h"

#include "account/Selection.h"
#include "account/missions/CDBMission.h"
#include "account/missions/MissionManager.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Label.h"

namespace game {

REGISTER(UIPopupWithMissions, textMission_front, listStar, colorEnable, colorDisable);

void UIPopupWithMissions::ShowMission(size_t slot, const std::string& text, bool isClear) {
    const Ref<Label> label = textMission_front.at(slot);
    // The label's parent is switched, not the label alone, so whatever else sits under that parent
    // goes too.
    label->Owner().Parent()->SetActive(!text.empty());
    label->SetText(text);
    label->SetColor(isClear ? colorEnable : colorDisable);
    listStar.at(slot)->SetActive(isClear);
}

bool UIPopupWithMissions::ShowMissions(const BattleMissions& missions) {
    // The first mission speaks for all: if its type is 0, every slot gets an empty text.
    const bool any = missions.front().nType != 0;
    for (size_t slot = 0; const BattleMission& mission : missions)
        ShowMission(slot++, any ? MissionManager::GetString(mission.nType, mission.nCondition, false) : "",
                    mission.isClear);
    return any;
}

void UIPopupWithMissions::ShowStageMissions(int missionIndex) {
    // The current mission and its row must both exist here; StageName does without either.
    const CDBMission& record = *MissionManager::Instance().currentMission();
    const Data_Stage_MissionRow& row = *record.GetMissionRow(missionIndex);
    for (int slot = 0; slot < kMissionsPerGroup; ++slot) {
        const std::string text = MissionManager::GetString(MissionManager::GetMissionType(row, slot),
                                                           MissionManager::GetMissionCondition(row, slot), false);
        ShowMission(slot, text, record.IsClear(missionIndex, slot));
    }
}

std::string UIPopupWithMissions::StageName(int missionIndex) {
    // The stage map names a checkpoint by its last floor, so every popup does too: "1-25", not "1-5".
    const CDBMission* record = MissionManager::Instance().currentMission();
    const Data_Stage_MissionRow* row = record ? record->GetMissionRow(missionIndex) : nullptr;
    // Without a row the index itself is shown: chapter 2 and index 7 give "2-7".
    return Format("{0}-{1}", Selection::SelectChapter(), row ? row->m_endfloor : missionIndex);
}

} // namespace game
