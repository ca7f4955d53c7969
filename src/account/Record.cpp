/*
 * Copies the current run's figures into a saved JSON record for its stage group and mission, and
 * keeps the latest record and a list of those saved in the profile's state. `Save` reads
 * `CDBBattle::Current()`, so it has to be called while that still holds the run.
 */
#include "account/Record.h"

#include "account/CDBBattle.h"
#include "account/CheckedPrefs.h"
#include "engine/json/Serialize.h"

namespace game::GameManager::RECORD {
namespace {

struct Records : ProfileState {
    std::optional<JSONRecord> data;
    std::vector<JSONRecord> listData;
};

// `SAVE_NAME` ends in an underscore of its own, so group 3 and mission 2 give "RECORD__3_2".
// Stored records are found only while this form stays.
std::string KeyOf(int stageGroup, int mission) {
    return fmt::format("{}_{}_{}", SAVE_NAME, stageGroup, mission);
}

} // namespace

void Save(int stageGroup, int missionGoup) {
    const CDBBattle& run = CDBBattle::Current();
    const JSONRecord record{.missionIndex = missionGoup,
                            .stageGroup = stageGroup,
                            .floor = run.playZoneIndex,
                            .clearTime = run.fClearTime,
                            .lv = static_cast<float>(run.playerLevel),
                            .continueCount = run.fContinue,
                            .damage = run.fTotalDamage,
                            .damaged = run.fTotalDamaged,
                            .heal = run.fTotalHeal};
    CheckedPrefs::SetString(KeyOf(stageGroup, missionGoup), ToJson(record));
    State<Records>().data = record;
    State<Records>().listData.push_back(record);
}

// Replaces what `Data` returns even when nothing can be read, which leaves it empty. The list of
// saved records is not touched.
std::optional<JSONRecord> Load(int stageGroup, int missionGoup) {
    return State<Records>().data = FromJson<JSONRecord>(CheckedPrefs::GetString(KeyOf(stageGroup, missionGoup)));
}

const std::optional<JSONRecord>& Data() {
    return State<Records>().data;
}

void ClearLocalList() {
    State<Records>().listData.clear();
}

} // namespace game::GameManager::RECORD
