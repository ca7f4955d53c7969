/*
 * Counts the days on which the game is started and pays attendance rows for them, separately for
 * each record type it is instantiated with. Load brings the record in from the checked store and
 * lets CheckTime count today, while a new record gets its first day at once. The queries read that
 * record, and Get marks a row, pays it and saves.
 */
#include "account/passes/LoginTrack.h"

#include "account/CheckedPrefs.h"
#include "account/Rewards.h"
#include "account/passes/CDBAttendance.h"
#include "account/passes/CDBMonthPass.h"
#include "app/NetworkBase.h"
#include "app/ServiceManager.h"
#include "data/TableManager.h"
#include "engine/json/Serialize.h"

namespace game {
namespace {

constexpr int kWeek = 7;

// Being a template, it gives each Record its own state, so the two tracks do not share days or
// claims.
template <class Record>
struct Loaded : ProfileState {
    std::optional<Record> m_data;
};

void CountToday(LoginDays& days) {
    days.step = Math::SaturatingAdd(days.step, 1);
    days.lastAttendance.SetDateTime(ServiceManager::TIME());
}

} // namespace

template <class Record>
bool LoginTrack<Record>::Load() {
    if (!NetworkBase::isConnect()) return false;
    auto& data = State<Loaded<Record>>().m_data;
    // A record already in memory is not held against the clock here, so a game left running past
    // midnight counts the new day when CheckTime is called.
    if (data) return true;

    data = FromJson<Record>(CheckedPrefs::GetString(KEY));
    if (data) {
        CheckTime();
    } else {
        data = Record();
        CountToday(*data);
        Save();
    }
    return true;
}

template <class Record>
void LoginTrack<Record>::Save() {
    if (!GetData()) return;
    CheckedPrefs::SetString(KEY, ToJson(*GetData()));
}

template <class Record>
Record* LoginTrack<Record>::GetData() {
    auto& data = State<Loaded<Record>>().m_data;
    return data ? &*data : nullptr;
}

template <class Record>
bool LoginTrack<Record>::CheckTime() {
    Record* data = GetData();
    // The whole date: the same day of a later year is a new day.
    if (!data || data->lastAttendance.GetDateTime().Midnight() == ServiceManager::TIME().Midnight()) {
        return false;
    }
    CountToday(*data);
    Save();
    return true;
}

template <class Record>
int LoginTrack<Record>::step() {
    return GetData() ? GetData()->step : 0;
}

template <class Record>
bool LoginTrack<Record>::IsGet(int index) {
    return GetData() && Holds(GetData()->listGet, index);
}

template <class Record>
bool LoginTrack<Record>::isExistGet() {
    return GetData() && std::ssize(GetData()->listGet) < step();
}

template <class Record>
bool LoginTrack<Record>::IsAvailable() {
    return Load() && std::ranges::any_of(TableManager::_DATA_ATTENDANCE(), [](const Data_AttendanceRow& row) {
               return IsAttendance(row.m_UniqueIndex) && !IsGet(row.m_UniqueIndex);
           });
}

template <class Record>
bool LoginTrack<Record>::IsExpiration() {
    // step() is 0 until something has loaded, so the week test fails first and IsAvailable does
    // not get to load.
    return step() >= kWeek && !IsAvailable();
}

template <class Record>
bool LoginTrack<Record>::Get(const Data_AttendanceRow& row) {
    Record* data = GetData();
    // AddOnce both tests and claims, so it comes last: a closed record must not have the row
    // marked.
    if (!data || !data->IsOpen() || !AddOnce(data->listGet, row.m_UniqueIndex)) return false;
    GrantRewards(RewardsOfGroup(row.m_RewardGroupIndex));
    Save();
    return true;
}

// The members are defined here and not in the header, so a further Record needs its own line to
// link.
template class LoginTrack<AttendanceRecord>;
template class LoginTrack<MonthPassRecord>;

} // namespace game
