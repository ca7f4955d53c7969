#pragma once

#include <array>

namespace game {

/// Every mission group sets this many missions, each worth a star.
inline constexpr int kMissionsPerGroup = 3;

/// What a mission asks, as Data_Stage_Mission numbers it. All are judged at the group's last floor.
namespace MissionType {
inline constexpr int kFinish = 1;
inline constexpr int kNoHit = 2, kNoHitAlso = 3;
inline constexpr int kFewerHitsThan = 4;
inline constexpr int kFinishWithAbility = 5;
inline constexpr int kWithinSeconds = 6;
inline constexpr int kWearItem = 7;
inline constexpr int kLearnAbility = 8; ///< also judged at the floors before
inline constexpr int kKills = 9;        ///< also judged at the floors before
} // namespace MissionType

/// One of the missions of the floors that the run is on.
struct BattleMission {
    int nMissionGroupIndex = 0;
    int missionInex = 0; ///< its slot
    int nType = 0;       ///< a `MissionType`
    int nCondition = 0;
    bool isClear = false;

    void SetData(int missionGroupIndex, int type, int condition, int slot) {
        nMissionGroupIndex = missionGroupIndex;
        nType = type;
        nCondition = condition;
        missionInex = slot;
    }
    void SetClear(bool value) { isClear = value; }
};

using BattleMissions = std::array<BattleMission, kMissionsPerGroup>;

/// A prize for a number of stars.
struct RewardMission {
    int starCount = 0;
    int rewardItem = 0;
    int itemCount = 0;

    void SetData(int stars, int item, int count) { *this = {stars, item, count}; }
    void SetClear(bool) {}
};

} // namespace game
