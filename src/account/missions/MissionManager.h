#pragma once

#include "account/missions/CDBMission.h"
#include "account/missions/CDBMissionBattleData.h"
#include "app/Singleton.h"

namespace game {

/// Holds the stars of every stage group, and follows the missions of a run from zone to zone. The records that it
/// hands out last as long as the profile.
class MissionManager final : public SingletonDontDestroyed<MissionManager> {
    COMPONENT(MissionManager, SingletonDontDestroyed<MissionManager>);

public:
    static void Build() { Instance().Init(); }
    /// Reads the records of the chapters' stage groups, but for those it has.
    void Init();

    /// Null, and an error in the log, if there is none.
    CDBMission* GetData(int nStageGroup) const;
    int GetEveryStarCount(int nStageGroup) const;

    /// The record being viewed or played; until one is set, that of the selected stage group. A run must set its own
    /// as it starts or continues: its stars and records go there.
    CDBMission* currentMission() const;
    void SetCurrentMission(CDBMission* mission);
    int currentMissionIndex() const;
    const Data_Stage_MissionRow* missionRow() const;
    const BattleMissions& listActiveMisison() const;

    /// The run's counts, read from the store at the first use.
    static CDBMissionBattleData& battleData();
    static void SetBattleData(CDBMissionBattleData data);
    /// For a new run. Saves, so that continuing it cannot take the stars of the run before.
    static void ResetBattleData();

    // A run calls these with its zone index: as a zone starts, as its battle ends, and when the run is continued.
    void CheckStartMission(int nFloor);
    void CheckEndMisison(int nFloor);
    void SetMission(int nFloor);
    /// Keeps the run's stars, however it ended.
    void SaveData();

    /// Makes the row's missions the live ones. Stars earned before count as cleared.
    void SetBattleMission(const Data_Stage_MissionRow& row);
    /// Judges the live missions that are still open; `isEnd` at the mission group's last floor.
    void UpdateMission(bool isEnd);
    /// Fires with the live missions when `CheckStartMission` has set them up past the entrance.
    static Event<const BattleMissions&>& _EventStartMission();
    /// Fires with the live missions when `UpdateMission` has given a new star.
    static Event<const BattleMissions&>& _EventClearMission();
    bool UpdateEndMission(BattleMission& mission);
    bool UpdateMission(BattleMission& mission);

    // Of slot 0 to 2; 0 for any other.
    static int GetMissionType(const Data_Stage_MissionRow& row, int order);
    static int GetMissionCondition(const Data_Stage_MissionRow& row, int order);

    /// What a mission asks, in the current language.
    static std::string GetString(int nType, int nCondition, bool isShort);
    /// The same, with the hits taken so far where a mission limits them.
    static std::string GetString(int nType, int nCondition, int nCount, bool isShort);
};

} // namespace game
