/*
 * Carries a run's hits, kills, time and stars as one JSON record that can be stored and read back.
 * Stars gather here as text and reach the stage group's record only through `SetClearData`.
 */
#include "account/missions/CDBMissionBattleData.h"

#include "account/missions/CDBMission.h"
#include "engine/json/Serialize.h"
#include "engine/store/Store.h"
#include "engine/text/Text.h"

namespace game {
namespace {

struct TimeEvent : Event<int> {};

} // namespace

CDBMissionBattleData CDBMissionBattleData::Load() {
    return FromJson<CDBMissionBattleData>(Store::GetString(SAVE_STR)).value_or(New());
}

void CDBMissionBattleData::Save() const {
    Store::SetString(SAVE_STR, ToJson());
}

std::string CDBMissionBattleData::ToJson() const {
    return engine::ToJson(*this);
}

// The star list stays, since it belongs to the whole run. `nTime` stays too, so the next `AddTime`
// sees that it differs and tells the HUD.
void CDBMissionBattleData::Init() {
    nDamagedCount = 0;
    nMonsterKill = 0;
    fTime = 0;
}

void CDBMissionBattleData::AddTime(float seconds) {
    fTime += seconds;
    const int whole = Math::ToInt(fTime);
    if (whole == nTime) return;
    nTime = whole;
    _EventChangeTime().Fire(nTime);
}

Event<int>& CDBMissionBattleData::_EventChangeTime() {
    return State<TimeEvent>();
}

void CDBMissionBattleData::SetClear(int groupIndex, int misisonIndex) {
    clearList.push_back(fmt::format("{}_{}", groupIndex, misisonIndex));
}

void CDBMissionBattleData::SetClearData(CDBMission& cdbMission) const {
    for (const std::string& entry : clearList) {
        // "3_1" marks slot 1 of group 3, and entries of any other form are skipped. Marking a star
        // twice changes nothing, so this may run repeatedly.
        const auto parts = Split(entry, '_');
        if (parts.size() != 2) continue;
        const auto group = ParseInt(parts[0]);
        const auto slot = ParseInt(parts[1]);
        if (group && slot) cdbMission.Setclear(*group, *slot);
    }
}

} // namespace game
