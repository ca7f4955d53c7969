#pragma once

#include "app/Prelude.h"
#include "units/player/abilities/AbilityStat.h"

namespace game {

struct Data_AbilityRow;

/// The abilities learned in this run. They outlive its scenes, and are forgotten at the start of the lobby.
namespace AbilityManager {

/// In place of a chapter in `m_UnlockLv`: the heal floor's abilities, and its heal.
inline constexpr int HEAL_ZONE_UNLOCK_ID = 1000, HEAL_ZONE_UNLOCK_HEAL = 1001;

const AbilityStat& Stat();
void ClearData();

/// Learns one more level, with no upper bound, and returns it. Unless it `isLoaded` from the run's record, it is noted
/// there and announced.
int Lvup(eABILITY_TYPE type, bool isLoaded = false);
Event<eABILITY_TYPE>& _EventLvupAbility();

int GetLv(eABILITY_TYPE type);
inline bool IsLearned(eABILITY_TYPE type) {
    return GetLv(type) > 0;
}
/// 0 for an ability without a row, which is yet never `IsMaxLv`.
int GetMaxLevel(eABILITY_TYPE type);
bool IsMaxLv(eABILITY_TYPE type);
int GetNextLevel(eABILITY_TYPE type);
int RemainLv(eABILITY_TYPE type);
/// The sum of all levels.
int LearnedLvCount();
/// Each learned ability once, in the order they were first learned.
std::vector<eABILITY_TYPE> GetLearnList();
inline std::vector<eABILITY_TYPE> GetMileageList() {
    return GetLearnList();
}
/// What can still be offered to a player who has cleared the chapter `unlock`, or from one of the heal floor's pools.
std::vector<const Data_AbilityRow*> GetUnlearned(int unlock);

/// A row of zeros if there is none.
Data_SkillAbilityRow GetRow(int group, int lv);
Data_SkillAbilityRow GetRow(eABILITY_TYPE type, int lv);

/// Heals the player by that level's rate, in per cent of its health without abilities.
void Heal(eABILITY_TYPE type, int lv);
/// Rolls for a head shot.
bool IsHeadShot();

std::string GetAbilityName(int number);
std::string GetAbilityComment(int number);
inline std::string GetAbilityName(eABILITY_TYPE type) {
    return GetAbilityName(static_cast<int>(type));
}
inline std::string GetAbilityComment(eABILITY_TYPE type) {
    return GetAbilityComment(static_cast<int>(type));
}

} // namespace AbilityManager
} // namespace game
