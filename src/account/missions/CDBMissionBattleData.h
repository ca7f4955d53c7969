#pragma once

#include "app/Prelude.h"

namespace game {

class CDBMission;

/// What a run's missions are judged by. It is saved at every zone's end, so that an interrupted run keeps it.
struct CDBMissionBattleData {
    static constexpr std::string_view SAVE_STR = "battle_mission_data";

    // Since the mission group began.
    int nDamagedCount = 0;
    int nMonsterKill = 0;
    float fTime = 0;
    int nTime = 0;                      ///< the whole seconds that the HUD shows
    bool isInCludeTimeMission = false;  ///< only carried along
    std::vector<std::string> clearList; ///< the run's stars, as "group_slot"
    FIELDS(nDamagedCount, nMonsterKill, fTime, nTime, isInCludeTimeMission, clearList)

    static CDBMissionBattleData New() { return {}; }
    /// A new one if none is stored.
    static CDBMissionBattleData Load();
    void Save() const;
    std::string ToJson() const;

    /// Starts the counts of a mission group.
    void Init();
    void AddTime(float seconds);
    /// Fires in `AddTime` with the whole seconds, when they change.
    static Event<int>& _EventChangeTime();
    void SetClear(int groupIndex, int misisonIndex);
    /// Marks the run's stars in the record.
    void SetClearData(CDBMission& cdbMission) const;
};

} // namespace game
