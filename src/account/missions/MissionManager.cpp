/*
 * Follows the missions of a run from floor to floor and turns met conditions into stars.
 * `CheckStartMission` zeroes the counts and sets up a mission group's live missions,
 * `CheckEndMisison` judges them after a battle, and `SetMission` restores them when a run
 * continues. New stars go into the battle data first, and `SetMission` or `SaveData` copies them
 * to the stage group's record. `Init` must have read the records before a current one can be
 * found.
 */
#include "account/missions/MissionManager.h"

#include <map>

#include "account/CDBItem.h"
#include "account/Record.h"
#include "account/Selection.h"
#include "account/missions/LearnedAbilities.h"
#include "data/TableExtensions.h"
#include "data/text/STR.h"
#include "engine/content/Register.h"

namespace game {

REGISTER(MissionManager);

namespace {

using MissionRow = Data_Stage_MissionRow;

/// Kept apart from the manager, so that it goes with the profile.
struct Missions : ProfileState {
    // A map, because its entries keep their addresses when others are added: `m_currentMission`
    // and the pointers from `GetData` rely on that.
    std::map<int, CDBMission> dicData;
    CDBMission* m_currentMission = nullptr;
    BattleMissions listActiveMisison;
    CDBMissionBattleData m_battleData = CDBMissionBattleData::Load();
};

struct MissionEvents {
    Event<const BattleMissions&> started, cleared;
};

// The first match in row order, or null. A null mission gives null as well, so a row that was
// found also proves that the mission exists, which the callers use.
const MissionRow* FindRow(const CDBMission* mission, auto matches) {
    if (!mission) return nullptr;
    const auto found =
        std::ranges::find_if(mission->listMissionRow, [&](const MissionRow* row) { return matches(*row); });
    return found == mission->listMissionRow.end() ? nullptr : *found;
}

bool HasLearned(int ability) {
    return LearnedAbilities::Get().IsLearned(ability);
}

std::string AbilityName(int ability) {
    return LearnedAbilities::Get().Name(ability);
}

// The judgement at the last floor, where every type is decided. A type that is not listed, such as
// the 0 of an unknown slot, never earns a star.
bool IsMetAtEnd(const BattleMission& mission, const CDBMissionBattleData& run) {
    switch (mission.nType) {
        case MissionType::kFinish: return true;
        case MissionType::kNoHit:
        case MissionType::kNoHitAlso: return run.nDamagedCount == 0;
        // The limit itself is already too many: with a condition of 3, two hits pass and the third
        // fails.
        case MissionType::kFewerHitsThan: return run.nDamagedCount < mission.nCondition;
        case MissionType::kFinishWithAbility:
        case MissionType::kLearnAbility: return HasLearned(mission.nCondition);
        // The limit is included: with a condition of 120, a time that converts to 120 still
        // passes.
        case MissionType::kWithinSeconds: return Math::ToInt(run.fTime) <= mission.nCondition;
        case MissionType::kWearItem: return CDBItem::IsEquip(mission.nCondition);
        case MissionType::kKills: return run.nMonsterKill > mission.nCondition;
        default: return false;
    }
}

bool IsMetEarly(const BattleMission& mission, const CDBMissionBattleData& run) {
    switch (mission.nType) {
        case MissionType::kLearnAbility: return HasLearned(mission.nCondition);
        case MissionType::kKills: return run.nMonsterKill >= mission.nCondition;
        // The other types can only be decided at the end, so they keep their present state.
        // `UpdateMission` passes in open missions, which therefore stay open.
        default: return mission.isClear;
    }
}

// Sets the live flag and, if the mission is met, notes the star in the battle data. It is meant
// for open missions: judging a cleared one could take its flag away or note its star twice.
bool Judge(BattleMission& mission, bool isMet) {
    mission.SetClear(isMet);
    if (isMet) MissionManager::battleData().SetClear(mission.nMissionGroupIndex, mission.missionInex);
    return isMet;
}

int OfSlot(std::array<int, kMissionsPerGroup> values, int slot) {
    return slot >= 0 && slot < kMissionsPerGroup ? values[slot] : 0;
}

std::string ConditionText(int type, int condition) {
    constexpr int kMinute = 60;
    switch (type) {
        // The seconds are padded to two digits: 125 becomes "2:05".
        case MissionType::kWithinSeconds: return Format("{0}:{1:D2}", condition / kMinute, condition % kMinute);
        case MissionType::kWearItem:
            return TableExtensions::GetName(TableManager::_DATA_TOTALINDEX().GetRow(condition));
        case MissionType::kFinishWithAbility:
        case MissionType::kLearnAbility: return AbilityName(condition);
        default: return ToText(condition);
    }
}

} // namespace

void MissionManager::Init() {
    for (const Data_ChapterRow& chapter : TableManager::_DATA_CHAPTER()) {
        for (const int group : {chapter.m_LinkStageGroup, chapter.m_HardModGroup}) {
            // Builds a record only where the key is new, so a group that several chapters share is
            // read once. Running `Init` again leaves loaded records alone, along with stars not
            // yet saved.
            const auto [entry, isNew] = State<Missions>().dicData.try_emplace(group, group);
            if (isNew) entry->second.Load();
        }
    }
}

CDBMission* MissionManager::GetData(int nStageGroup) const {
    auto& records = State<Missions>().dicData;
    if (const auto found = records.find(nStageGroup); found != records.end()) return &found->second;
    Log::Error(fmt::format("Not exist StageGroup -> {}", nStageGroup));
    return nullptr;
}

int MissionManager::GetEveryStarCount(int nStageGroup) const {
    const CDBMission* mission = GetData(nStageGroup);
    return mission ? mission->GetEveryStarCount() : 0;
}

CDBMission* MissionManager::currentMission() const {
    // A reference, so the record found is remembered, and a later change of the selection has no
    // effect until `SetCurrentMission`. A failed lookup stays null and is tried again at the next
    // call.
    CDBMission*& current = State<Missions>().m_currentMission;
    if (!current) current = GetData(Selection::SelectStageGroup());
    return current;
}

// Null makes the next `currentMission` go back to the selected stage group.
void MissionManager::SetCurrentMission(CDBMission* mission) {
    State<Missions>().m_currentMission = mission;
}

int MissionManager::currentMissionIndex() const {
    const CDBMission* mission = currentMission();
    return mission ? mission->currentMissionIndex : 0;
}

const MissionRow* MissionManager::missionRow() const {
    const CDBMission* mission = currentMission();
    return mission ? mission->GetMissionRow(mission->currentMissionIndex) : nullptr;
}

const BattleMissions& MissionManager::listActiveMisison() const {
    return State<Missions>().listActiveMisison;
}

CDBMissionBattleData& MissionManager::battleData() {
    return State<Missions>().m_battleData;
}

void MissionManager::SetBattleData(CDBMissionBattleData data) {
    battleData() = std::move(data);
}

void MissionManager::ResetBattleData() {
    // A run without missions of its own must not show the last run's.
    State<Missions>().listActiveMisison = {};
    SetBattleData(CDBMissionBattleData::New());
    battleData().Save();
}

void MissionManager::CheckStartMission(int nFloor) {
    // The entrance, floor 0, belongs to the first mission group.
    const int floor = nFloor == 0 ? 1 : nFloor;
    CDBMission* mission = currentMission();
    const MissionRow* row = FindRow(mission, [floor](const MissionRow& each) { return each.m_startfloor == floor; });
    // A floor in the middle of a mission group ends here, so the counts run on until the next
    // group starts. For a group that starts at floor 1, floors 0 and 1 both pass, and the counts
    // are zeroed at each.
    if (!row) return;

    battleData().Init();
    mission->currentMissionIndex = row->m_missionIndex;
    SetBattleMission(*row);
    if (nFloor != 0) _EventStartMission().Fire(listActiveMisison());
}

void MissionManager::CheckEndMisison(int nFloor) {
    const CDBMission* mission = currentMission();
    const MissionRow* row = FindRow(mission, [nFloor](const MissionRow& each) { return each.m_endfloor == nFloor; });
    if (row) GameManager::RECORD::Save(mission->stageGroup(), row->m_missionIndex);
    // Judged after every battle: inside a group only the early types can give a star, at its last
    // floor all can. The save that follows does not depend on a new star, so the counts of an
    // interrupted run are kept too.
    UpdateMission(row != nullptr);
    battleData().Save();
}

void MissionManager::SetMission(int nFloor) {
    CDBMission* mission = currentMission();
    const MissionRow* row = FindRow(mission, [nFloor](const MissionRow& each) {
        // The floor before the start counts as well, which puts floor 0 into the group that starts
        // at 1. Where two groups touch, as 1 to 10 and 11 to 20 do at floor 10, the first in row
        // order is taken.
        return nFloor >= each.m_startfloor - 1 && nFloor <= each.m_endfloor;
    });
    if (!row) return;

    mission->currentMissionIndex = row->m_missionIndex;
    // Must come before `SetBattleMission`, which reads the cleared flags from the record.
    // Otherwise stars already earned in this run would look open and be judged again. Unlike
    // `CheckStartMission`, this keeps the counts, as the run goes on.
    battleData().SetClearData(*mission);
    SetBattleMission(*row);
}

void MissionManager::SaveData() {
    CDBMission* mission = currentMission();
    if (!mission) return;
    battleData().SetClearData(*mission);
    mission->Save();
}

void MissionManager::SetBattleMission(const MissionRow& row) {
    const CDBMission* record = currentMission();
    for (int slot = 0; slot < kMissionsPerGroup; ++slot) {
        BattleMission& mission = State<Missions>().listActiveMisison[slot];
        mission.SetData(row.m_missionIndex, GetMissionType(row, slot), GetMissionCondition(row, slot), slot);
        // Written for each slot, so no flag of the previous mission group remains.
        mission.SetClear(record && record->IsClear(row.m_missionIndex, slot));
    }
}

void MissionManager::UpdateMission(bool isEnd) {
    bool hasNewStar = false;
    for (BattleMission& mission : State<Missions>().listActiveMisison) {
        if (mission.isClear) continue;
        // `|=` evaluates its right side even when a star was already found, so each open mission
        // is judged. With `||` the ones after the first new star would be passed over.
        hasNewStar |= isEnd ? UpdateEndMission(mission) : UpdateMission(mission);
    }
    if (hasNewStar) _EventClearMission().Fire(listActiveMisison());
}

Event<const BattleMissions&>& MissionManager::_EventStartMission() {
    return State<MissionEvents>().started;
}

Event<const BattleMissions&>& MissionManager::_EventClearMission() {
    return State<MissionEvents>().cleared;
}

bool MissionManager::UpdateEndMission(BattleMission& mission) {
    return Judge(mission, IsMetAtEnd(mission, battleData()));
}

bool MissionManager::UpdateMission(BattleMission& mission) {
    return Judge(mission, IsMetEarly(mission, battleData()));
}

int MissionManager::GetMissionType(const MissionRow& row, int order) {
    return OfSlot({row.m_missionType01, row.m_missionType02, row.m_missionType03}, order);
}

int MissionManager::GetMissionCondition(const MissionRow& row, int order) {
    return OfSlot({row.m_missionValue01, row.m_missionValue02, row.m_missionValue03}, order);
}

std::string MissionManager::GetString(int nType, int nCondition, bool isShort) {
    std::string pattern = STR::To(isShort ? "TXT_STAGE_MISSION_SHORT_" : "TXT_STAGE_MISSION_", nType);
    // Without a condition there is nothing to fill in, so the text is returned as it stands.
    if (nCondition == 0) return pattern;
    return Format(pattern, ConditionText(nType, nCondition));
}

std::string MissionManager::GetString(int nType, int nCondition, int nCount, bool isShort) {
    // Only the hit limit shows a count; the other types fall back to the plain text. `isShort` has
    // no effect on the text with the count.
    if (nType != MissionType::kFewerHitsThan) return GetString(nType, nCondition, isShort);
    return Format(STR::TXT_STAGE_MISSION_COUNT_4(), nCondition, nCount, nCondition);
}

} // namespace game
