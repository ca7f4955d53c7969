#pragma once

#include "app/Prelude.h"

/// The figures of the latest run, not the best, of each stage mission. They stay on the device.
namespace game::GameManager::RECORD {

inline constexpr std::string_view SAVE_NAME = "RECORD_";

struct JSONRecord {
    int missionIndex = 0, stageGroup = 0;
    /// The zone reached.
    int floor = 0;
    float clearTime = 0, lv = 0, continueCount = 0, damage = 0, damaged = 0, heal = 0;
    FIELDS(missionIndex, stageGroup, floor, clearTime, lv, continueCount, damage, damaged, heal)
};

/// Keeps the figures of the current run.
void Save(int stageGroup, int missionGoup);
std::optional<JSONRecord> Load(int stageGroup, int missionGoup);

/// The record last loaded or saved.
const std::optional<JSONRecord>& Data();
/// Those saved since `ClearLocalList`.
void ClearLocalList();

} // namespace game::GameManager::RECORD
