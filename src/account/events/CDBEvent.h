#pragma once

#include <deque>

#include "account/ClaimList.h"
#include "app/Prelude.h"

namespace game {
struct Data_EventRow;
struct Data_Event_GrowupRow;
struct Data_Event_RewardGroupRow;
} // namespace game

/// The player's progress in the dated events. An event gets its record when it is first loaded between its dates. The
/// first load after its end pays what was earned and not claimed, and closes the record for good.
namespace game::CDBEvent {

/// Followed by the event's key.
inline constexpr std::string_view KEY = "Event";

/// The keys of Data_Event.
inline constexpr int kDroneBattery = 1001, kGrowUp = 1002, kThanksgiving = 1003, kChristmas = 1004, kNewYear = 1005;

/// A row's `m_type`.
enum class Kind { DroneBattery = 1, GrowUp, Thanksgiving, Christmas, NewYear };

/// What the growth missions count.
inline constexpr int kEnchants = 1, kRuns = 2, kMissionsDone = 3;

struct JSONClass {
    int Index = 0;
    bool isComplete = false;       ///< settled
    ClaimList listGet;             ///< tiers, or growth missions
    std::vector<int> processValue; ///< the growth missions' counters, once used
    ClaimList lisComplete;         ///< growth missions whose target is reached
    FIELDS(Index, isComplete, listGet, processValue, lisComplete)
};

/// Whether the game clock lies between the start of the event's first day and the end of its last.
bool IsWithinDates(const Data_EventRow& row);

/// Whether the event is running for the player; never while offline. May open it or settle it.
bool Load(int index);
/// Whether a loaded event is running. Settles it if it is over.
bool IsValidDate(int index);
void SetDateCompleteEvent(const Data_EventRow& _row, JSONClass& _data);
/// Fires when a collecting event has exchanged what was collected, after its rewards are shown.
Event<Kind>& _EventEndCollection();
void Save(const JSONClass& data);

/// The loaded records, which never move.
const std::deque<JSONClass>& GetData();
/// Null unless loaded.
JSONClass* GetData(int idx);

bool IsGet(int index, int rewardIndex);
// Each pays once. The caller sees to it that the target is reached.
bool GetItem(int index, const Data_Event_RewardGroupRow& row);
bool GetItem(int _event, const Data_Event_GrowupRow& row);

/// Counts one more toward the growth missions. If the event is not loaded yet, this only loads it.
void ProcessGrowUp(int _event, int _type);
int GetProcessGrowUp(int _event, int _type);
/// Whether a growth mission has reached its target.
bool IsComplete(int _event, int _index);

} // namespace game::CDBEvent
