#pragma once

#include "account/ClaimList.h"
#include "account/JSONDate.h"
#include "app/Prelude.h"

/// The package that pays a reward a day for two weeks. Its days are counted whether or not it is bought, and start over
/// after four weeks; bought on day d, it pays days 1 to d at once. Nothing loads while offline, and the tests that do
/// not load are false until something has.
namespace game::CDBSpecialPackage {

inline constexpr std::string_view KEY = "SpecialPackage";
inline constexpr int kRewardDays = 14;
inline constexpr int kCycleDays = 28;

struct JSONClass {
    bool IsActive = false;
    int day = 0;
    JSONDate expiration; ///< only carried along
    JSONDate lastAttendance;
    ClaimList listGet;
    FIELDS(IsActive, day, expiration, lastAttendance, listGet)
};

/// Every load counts the days that have passed.
bool Load();
void Save();
/// Null until loaded.
JSONClass* data();
/// Says whether days were counted.
bool CheckTime();
/// Back to an inactive first day. Does not save.
void Init();

/// False if it could not.
bool ActivePackage();
/// Loads.
bool IsActive();
/// Loads, and says whether a day is due, bought or not.
bool IsAvailable();

int day();
bool IsAttendance(int day);
bool IsExpiration();
bool IsGet(int index);
bool IsGetToday();
/// There are fewer claims than days.
bool isExistGet();

/// Pays and shows every day that is due, and returns those days.
std::vector<int> CheckItem();
/// Pays and shows one day. Does not save.
bool GetItem(int dayIndex);
/// Ends the package if all its days are paid.
bool CheckComplete();
/// Fires when `CheckComplete` has ended it and saved.
Event<>& _EventComplete();

} // namespace game::CDBSpecialPackage
