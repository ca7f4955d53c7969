/*
 * Counts how often each daily dungeon was entered today. No timer resets the counts: loading,
 * GetEventDungeonData and PlayEventDungeon replace an entry of another day with an empty one for
 * today when they meet it. isPlayEventDungeon holds the count against the table's limit, and
 * PlayEventDungeon asks it before counting and reporting the change.
 */
#include "account/events/EventDungeon.h"

#include "account/RecordEvents.h"
#include "app/ServiceManager.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/text/Text.h"

namespace game::GameManager {
namespace {

// No day of the year is negative, so an entry with this day does not count as today's.
constexpr int kNeverPlayed = -1;

struct Plays : ProfileState {
    std::vector<EventDungeon> list;
};

int Today() {
    return ServiceManager::TIME().DayOfYear();
}

std::string TodaysDate() {
    return ServiceManager::TIME().ToString("yyyy-MM-dd");
}

// The day of the year comes round again each year, and the full date tells the years apart. An
// entry without a date is judged by its day alone.
bool IsOfToday(const EventDungeon& entry) {
    return entry.playDayOfYear == Today() && (entry.playDate.empty() || entry.playDate == TodaysDate());
}

EventDungeon* Find(int index) {
    auto& list = State<Plays>().list;
    const auto found = std::ranges::find(list, index, &EventDungeon::index);
    return found == list.end() ? nullptr : &*found;
}

EventDungeon& Add(int index, int day) {
    return State<Plays>().list.emplace_back(CreateEventDungeonData(index, day));
}

void MoveToToday(EventDungeon& entry) {
    if (!IsOfToday(entry)) entry = CreateEventDungeonData(entry.index, Today());
}

std::vector<int> Weekdays(std::string_view text) {
    std::vector<int> days;
    for (const std::string_view piece : Split(text, ',')) {
        if (const auto day = ParseInt(piece)) days.push_back(*day);
    }
    return days;
}

} // namespace

const std::vector<EventDungeon>& EventDungeonInfo() {
    return State<Plays>().list;
}

EventDungeon CreateEventDungeonData(int _idx, int _day) {
    return {_idx, 0, _day, _day == kNeverPlayed ? std::string() : TodaysDate()};
}

void LoadEventDungeonData(std::vector<EventDungeon> _data) {
    for (EventDungeon& entry : _data) {
        // An entry whose dungeon has no table row stays in the list unchanged.
        if (TableManager::_DATA_DAILYDUNGEON().GetRow(entry.index)) MoveToToday(entry);
    }
    State<Plays>().list = std::move(_data);
}

EventDungeon GetEventDungeonData(int _idx) {
    if (EventDungeonInfo().empty()) Add(_idx, kNeverPlayed);
    EventDungeon* entry = Find(_idx);
    if (!entry) return Add(_idx, kNeverPlayed);
    MoveToToday(*entry);
    return *entry;
}

bool isPlayEventDungeon(int _idx) {
    EventDungeon* entry = Find(_idx);
    if (!entry) return true;
    // Only the count is cleared here; the old day stays, so MoveToToday still replaces the entry
    // later.
    if (!IsOfToday(*entry)) entry->playCount = 0;
    const Data_DailyDungeonRow* row = TableManager::_DATA_DAILYDUNGEON().GetRow(_idx);
    // With a limit of 2, counts 0 and 1 allow another run and 2 does not. Without a row, an entry
    // allows none.
    return row && entry->playCount < row->m_EnterLimit;
}

void PlayEventDungeon(int _idx) {
    if (EventDungeonInfo().empty()) Add(_idx, Today());
    if (EventDungeon* entry = Find(_idx)) {
        if (!isPlayEventDungeon(_idx)) return;
        MoveToToday(*entry);
        // Gives a date to an entry that was matched by its day alone.
        entry->playDate = TodaysDate();
        ++entry->playCount;
    } else {
        Add(_idx, Today());
    }
    RecordChanged(SYNC_TYPE::EVENT_DUNGEON);
}

bool checkDayOfWeek(std::string_view _data) {
    const int today = ServiceManager::TIME().DayOfWeek();
    // A negative number stands for every day, so "-1" matches whatever today is. Pieces that are
    // not numbers were dropped by Weekdays, and a text without numbers matches no day.
    return std::ranges::any_of(Weekdays(_data), [today](int day) { return day < 0 || day == today; });
}

std::string GetDayOfWeek(std::string_view _data) {
    std::string names;
    for (const int day : Weekdays(_data)) {
        // One negative number makes the whole result empty, even after other names were added.
        // Otherwise "1,3" gives two names, each followed by a space.
        if (day < 0) return {};
        names += STR::To("TXT_DAY_OF_WEEK_", day) + " ";
    }
    return names;
}

} // namespace game::GameManager
