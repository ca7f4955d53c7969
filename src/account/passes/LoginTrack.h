#pragma once

#include "account/ClaimList.h"
#include "account/JSONDate.h"

namespace game {

struct Data_AttendanceRow;

/// The days on which the player has started the game, and the rows of Data_Attendance claimed for them.
struct LoginDays {
    int step = 0; ///< 1 on the first day
    JSONDate lastAttendance;
    ClaimList listGet;
};

/// The rules that the attendance reward and the month pass share. `Record` is a `LoginDays` that names its fields, its
/// `kKey` in the checked store and whether it `IsOpen` to claims. Nothing loads while offline, and the tests that do
/// not load are false until something has.
template <class Record>
class LoginTrack {
public:
    using JSONClass = Record;
    static constexpr std::string_view KEY = Record::kKey;

    /// The first load of a start counts the day.
    static bool Load();
    static void Save();
    /// Null until loaded.
    static Record* GetData();
    /// Counts one day if today is not the last one counted, however many have passed.
    static bool CheckTime();

    static int step();
    static bool IsAttendance(int day) { return step() >= day; }
    static bool IsGet(int index);
    static bool IsGetToday() { return IsGet(step()); }
    /// There are fewer claims than days.
    static bool isExistGet();
    /// Loads, and says whether a day that is reached is unclaimed.
    static bool IsAvailable();
    /// A week is counted, and nothing is left to claim.
    static bool IsExpiration();

    /// Pays a row once. The caller sees to it that its day is reached.
    static bool Get(const Data_AttendanceRow& row);
};

} // namespace game
