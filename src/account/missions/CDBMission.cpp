/*
 * Keeps one stage group's stars and claimed rewards as a JSON record in the store, under a key of
 * its own. The constructor only looks up the table rows; `Load` then merges the stored record with
 * them, and until it has run the lookups find no mission group. `Setclear` changes the record in
 * memory alone and needs a later `Save`, while the two reward claims save at once.
 */
#include "account/missions/CDBMission.h"

#include "data/TableExtensions.h"
#include "engine/json/Serialize.h"
#include "engine/store/Store.h"

namespace game {
namespace {

using Group = CDBMission::JSONStageGroup;

std::string KeyOf(int stageGroup) {
    return fmt::format("{}{}", CDBMission::KEY, stageGroup);
}

Group FreshGroup(const Data_Stage_MissionRow& row) {
    Group group;
    group.index = row.m_missionIndex;
    group.listMission = {{{0, row.m_missionType01}, {1, row.m_missionType02}, {2, row.m_missionType03}}};
    return group;
}

int StarsOf(const Group& group) {
    return static_cast<int>(std::ranges::count_if(group.listMission, &CDBMission::JSONMission::isClear));
}

/// Null if there is none; as const as the record is.
auto* FindMission(auto& record, int groupIndex, int slot) {
    // The group is matched by its index field, not by its place in the list. The slot is checked
    // before it is used, so a slot of -1 or 3 gives null instead of reading outside the array.
    const auto group = std::ranges::find(record.listStageGroup, groupIndex, &Group::index);
    const bool exists = group != record.listStageGroup.end() && slot >= 0 && slot < kMissionsPerGroup;
    return exists ? &group->listMission[slot] : nullptr;
}

} // namespace

CDBMission::CDBMission(int idx) {
    data.stageGroup = idx;
    rowStageGroup = GetRowStageGroup();
    // An unknown stage group leaves the row list empty and the reward row null, so `Load` has no
    // table rows to merge.
    if (!rowStageGroup) return;
    listMissionRow = TableExtensions::GetList(TableManager::_DATA_STAGE_MISSION(), rowStageGroup->m_stageMissionGroup);
    rowStageMissionReward = TableManager::_DATA_STAGE_MISSION_REWARD().GetRow(rowStageGroup->m_stageMissionReward);
}

void CDBMission::Load() {
    const int group = stageGroup();
    data = FromJson<JSONClass>(Store::GetString(KeyOf(group))).value_or(JSONClass());
    // A missing or unreadable record becomes a default one, whose stage group is 0. The number is
    // put back because `Save` builds its key from it.
    data.stageGroup = group;
    if (data.listStageGroup.size() >= listMissionRow.size()) return;

    // The table has gained mission groups: each group keeps what it earned and the new ones start fresh, in the table's
    // order, since a group is found by its place. A group that the table no longer has keeps its stars at the end.
    std::vector<Group> stored = std::exchange(data.listStageGroup, {});
    for (const Data_Stage_MissionRow* row : listMissionRow) {
        const auto found = std::ranges::find(stored, row->m_missionIndex, &Group::index);
        data.listStageGroup.push_back(found == stored.end() ? FreshGroup(*row) : *found);
        // The group was copied above, so it can be erased here. What is left after the loop is
        // exactly the groups without a row.
        if (found != stored.end()) stored.erase(found);
    }
    std::ranges::move(stored, std::back_inserter(data.listStageGroup));
}

void CDBMission::Save() const {
    Store::SetString(KeyOf(stageGroup()), ToJson(data));
}

const Data_StageGroupRow* CDBMission::GetRowStageGroup() const {
    return TableManager::_DATA_STAGEGROUP().GetRow(stageGroup());
}

const Data_Stage_MissionRow* CDBMission::GetMissionRow(int nMisisonIndex) const {
    const auto found = std::ranges::find(listMissionRow, nMisisonIndex, &Data_Stage_MissionRow::m_missionIndex);
    return found == listMissionRow.end() ? nullptr : *found;
}

bool CDBMission::IsClear(int missionGroupIndex, int missionIndex) const {
    const JSONMission* mission = FindMission(data, missionGroupIndex, missionIndex);
    return mission && mission->isClear;
}

bool CDBMission::Setclear(int missionGroupIndex, int missionIndex) {
    JSONMission* mission = FindMission(data, missionGroupIndex, missionIndex);
    if (!mission) return false;
    mission->isClear = true;
    return true;
}

int CDBMission::GetStarCount(int missionGroupIndex) const {
    const auto group = std::ranges::find(data.listStageGroup, missionGroupIndex, &Group::index);
    return group == data.listStageGroup.end() ? 0 : StarsOf(*group);
}

int CDBMission::GetEveryStarCount() const {
    int stars = 0;
    for (const Group& group : data.listStageGroup) stars += StarsOf(group);
    return stars;
}

bool CDBMission::GetStarReward(int nBoxIndex) {
    // Only a repeated claim is refused here. Whether the stars suffice is for `IsCanGet`, which
    // the caller asks first.
    if (!AddOnce(data.listReward, nBoxIndex)) return false;
    Save();
    return true;
}

const Group* CDBMission::GetMissionData(int missionIndex) const {
    // The number is a place counted from 1: with three groups, 1 to 3 are valid, and 0 and 4 give
    // null.
    if (missionIndex < 1 || missionIndex > std::ssize(data.listStageGroup)) return nullptr;
    return &data.listStageGroup[missionIndex - 1];
}

bool CDBMission::IsGetStageReward(int missionIndex) const {
    const Group* group = GetMissionData(missionIndex);
    return group && group->isGetReward;
}

bool CDBMission::GetStageReward(int stageGroupIndex) {
    // The null check also guards the subtraction in the next line, which would otherwise index
    // outside the list.
    if (!GetMissionData(stageGroupIndex) || IsGetStageReward(stageGroupIndex)) return false;
    data.listStageGroup[stageGroupIndex - 1].isGetReward = true;
    Save();
    return true;
}

} // namespace game
