#pragma once

#include "app/Prelude.h"

// How often each daily dungeon was entered today. Only the backend keeps this between starts.

namespace game::GameManager {

struct EventDungeon {
    int index = 0; ///< a key of Data_DailyDungeon
    int playCount = 0;
    int playDayOfYear = 0; ///< -1 before its first use
    /// The whole date of `playDayOfYear`, "2026-03-05", which tells the same day of another year apart; older records
    /// lack it and keep to the day of the year.
    std::string playDate;
    FIELDS(index, playCount, playDayOfYear, playDate)
};

const std::vector<EventDungeon>& EventDungeonInfo();
/// Does not add it to the list. Today's date goes with it unless `_day` is -1.
EventDungeon CreateEventDungeonData(int _idx, int _day);
/// Takes the backend's list.
void LoadEventDungeonData(std::vector<EventDungeon> _data);
/// Today's entry, which is made if there is none.
EventDungeon GetEventDungeonData(int _idx);
/// Whether it may be entered once more today.
bool isPlayEventDungeon(int _idx);
/// Counts an entry, up to the daily limit. `GetEventDungeonData` must have been asked for it before.
void PlayEventDungeon(int _idx);

// Both take a dungeon's `m_ActiveDay`: weekdays from 0, Sunday, with commas between, or a negative number for all.
bool checkDayOfWeek(std::string_view _data);
/// The days' names, each followed by a blank; empty for every day.
std::string GetDayOfWeek(std::string_view _data);

} // namespace game::GameManager
