#pragma once

#include "account/ClaimList.h"
#include "account/missions/BattleMission.h"
#include "app/Prelude.h"

namespace game {

struct Data_StageGroupRow;
struct Data_Stage_MissionRow;
struct Data_Stage_Mission_RewardRow;

/// The stars earned in one stage group, and which of its rewards are taken. A mission group is a span of its floors,
/// numbered from 1.
class CDBMission {
public:
    static constexpr std::string_view KEY = "mission_data_";

    struct JSONMission {
        int index = 0;
        int nType = 0;
        bool isClear = false;
        FIELDS(index, nType, isClear)
    };

    /// One mission group.
    struct JSONStageGroup {
        int index = 0;
        bool isGetReward = false;
        std::array<JSONMission, kMissionsPerGroup> listMission;
        FIELDS(index, isGetReward, listMission)
    };

    struct JSONClass {
        int stageGroup = 0;
        ClaimList listReward; ///< the star counts of the boxes taken
        std::vector<JSONStageGroup> listStageGroup;
        FIELDS(stageGroup, listReward, listStageGroup)
    };

    /// Empty until `Load`.
    explicit CDBMission(int idx);

    /// If the table has more mission groups than were stored, the new ones are added fresh; stars and taken rewards
    /// stay.
    void Load();
    /// Its upload goes at once, as for every save of a synced record.
    void Save() const;

    int stageGroup() const { return data.stageGroup; }
    const Data_StageGroupRow* GetRowStageGroup() const;
    const std::vector<const Data_Stage_MissionRow*>& GetRowMissionList() const { return listMissionRow; }
    const Data_Stage_Mission_RewardRow* GetRowMissionReward() const { return rowStageMissionReward; }
    const Data_Stage_MissionRow* GetMissionRow(int nMisisonIndex) const;

    bool IsClear(int missionGroupIndex, int missionIndex) const;
    /// Does not save. False if there is no such mission.
    bool Setclear(int missionGroupIndex, int missionIndex);
    int GetStarCount(int missionGroupIndex) const;
    int GetEveryStarCount() const;

    // The star boxes, each named by the stars it needs. Granting is the caller's part.
    bool IsGetReward(int index) const { return Holds(data.listReward, index); }
    bool IsCanGet(int nBoxIndex) const { return GetEveryStarCount() >= nBoxIndex && !IsGetReward(nBoxIndex); }
    /// Marks it as taken; false if it was.
    bool GetStarReward(int nBoxIndex);

    /// Null if there is none.
    const JSONStageGroup* GetMissionData(int missionIndex) const;
    // A mission group's one-time reward. Granting is the caller's part.
    bool IsGetStageReward(int missionIndex) const;
    /// Marks it as taken; false if it was.
    bool GetStageReward(int stageGroupIndex);

    JSONClass data;
    /// The mission group that the run is in.
    int currentMissionIndex = 0;
    const Data_StageGroupRow* rowStageGroup = nullptr;
    std::vector<const Data_Stage_MissionRow*> listMissionRow;
    const Data_Stage_Mission_RewardRow* rowStageMissionReward = nullptr;
};

} // namespace game
