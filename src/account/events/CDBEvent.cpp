/*
 * Keeps one record per dated event, in memory and as JSON under a key that ends in the event's
 * number. Load restores or opens a record, and through IsValidDate passes an event whose last day
 * is over to SetDateCompleteEvent, which pays what is still owed and marks the record complete.
 * Claims and mission counters change the loaded record and then save it. The queries read loaded
 * records only, so they answer false, 0 or null until Load has run.
 */
#include "account/events/CDBEvent.h"

#include "account/Account.h"
#include "account/CDBItem.h"
#include "account/CheckedPrefs.h"
#include "account/RecordEvents.h"
#include "account/Rewards.h"
#include "app/NetworkBase.h"
#include "app/ServiceManager.h"
#include "data/TableExtensions.h"
#include "data/text/STR.h"
#include "engine/json/Serialize.h"

namespace game::CDBEvent {
namespace {

// A deque, because emplace_back leaves references to its elements valid: settling holds a
// JSONClass reference across grants that may load another event.
struct Events : ProfileState {
    std::deque<JSONClass> m_hashData;
};

struct EndEvent : Event<Kind> {};

std::string KeyOf(int index) {
    return fmt::format("{}{}", KEY, index);
}

// Compares whole days: an event whose last day is the 10th still runs at 23:59 that day and is
// over from midnight on the 11th. An end date that cannot be parsed never counts as over.
bool IsOver(const Data_EventRow& row) {
    const auto lastDay = Date::Parse(row.m_dateEnd);
    return lastDay && ServiceManager::TIME().Midnight() > lastDay->Midnight();
}

/// The stored record, or a new one for an event that is running; else null.
JSONClass* ReadOrOpen(int index) {
    const auto stored = FromJson<JSONClass>(CheckedPrefs::GetString(KeyOf(index)));
    const Data_EventRow* row = TableManager::_DATA_EVENT().GetRow(index);
    // The dates matter only for opening a new record. A stored one is loaded even after the
    // event's end, since it may still have to be settled.
    if (!stored && !(row && IsWithinDates(*row))) return nullptr;

    JSONClass& data = State<Events>().m_hashData.emplace_back(stored.value_or(JSONClass()));
    data.Index = index;
    // Saved at once, so that a load after the event's end finds a record to settle even if the
    // player did nothing more.
    if (!stored) Save(data);
    return &data;
}

bool Claim(int index, int rowKey, Reward reward) {
    JSONClass* data = GetData(index);
    // The row's key enters listGet before anything is granted, so a second claim of the same row
    // is refused, even one made while the grant runs.
    if (!data || !AddOnce(data->listGet, rowKey)) return false;
    GrantRewards({reward});
    Save(*data);
    return true;
}

/// Null for a type that counts nothing.
int* Counter(JSONClass& data, int type) {
    // A new record has no counters yet, so they are added as zeros here. Type 1 uses slot 0 and
    // type 3 uses slot 2.
    if (std::ssize(data.processValue) < kMissionsDone) data.processValue.resize(kMissionsDone);
    return type >= kEnchants && type <= kMissionsDone ? &data.processValue[type - kEnchants] : nullptr;
}

const Rows<Data_Event_GrowupRow>& MissionsOf(const Data_EventRow& row) {
    return TableExtensions::GetRows(TableManager::_DATA_EVENT_GROWUP(), row.m_group);
}

// Adds one to the type's counter and completes each mission of that type whose target is now
// reached. Each newly completed mission counts in turn toward kMissionsDone through one nested
// call. For example, a second run takes the run counter from 1 to 2 and completes a mission with
// target 2; the missions-done counter then rises by one, which may complete a mission of that type
// as well.
void CountGrowth(const Data_EventRow& row, JSONClass& data, int type) {
    int* counter = Counter(data, type);
    if (!counter) return;
    *counter = Math::SaturatingAdd(*counter, 1);
    for (const Data_Event_GrowupRow* mission : MissionsOf(row)) {
        if (mission->m_Type != type || mission->m_targetCount > *counter) continue;
        if (Holds(data.lisComplete, mission->m_UniqueIndex)) continue;
        // Missions of type kMissionsDone do not count toward themselves, which also ends the
        // recursion. The nested call finds processValue at full size already, so `counter` stays
        // valid.
        if (type != kMissionsDone) CountGrowth(row, data, kMissionsDone);
        data.lisComplete.push_back(mission->m_UniqueIndex);
    }
}

void SettleGrowth(const Data_EventRow& row) {
    Rewards paid;
    for (const Data_Event_GrowupRow* mission : MissionsOf(row)) {
        // GetItem grants and saves, so the completeness test has to come before it. It refuses
        // missions claimed earlier, and `paid` therefore lists just what this settlement added,
        // for the popup.
        if (IsComplete(row.m_UniqueIndex, mission->m_UniqueIndex) && GetItem(row.m_UniqueIndex, *mission)) {
            AddReward(paid, {mission->m_reward, mission->m_count});
        }
    }
    if (!paid.empty()) ShowRewards(paid, STR::TXT_EVENT_GROWUP_DONE_TITLE());
}

/// How the end of a collecting event is announced.
struct Collection {
    Kind kind;
    std::string (*title)();
    std::string_view analyticsEvent;
};

// The analytics know these events with a zero-width space at the end.
constexpr Collection kCollections[] = {
    {Kind::DroneBattery, STR::TXT_EVENT_DRON_BATTERY_GETBACK_DONE_TITLE, ""},
    {Kind::Thanksgiving, STR::TXT_EVENT_THANKSGIVING_FINITH_POPUP_TITLE, "evt_thxgv_21\u200B"},
    {Kind::Christmas, STR::TXT_EVENT_XMAS_FINISH_POPUP_TITLE, "evt_chris_21\u200B"}};

// Builds one text from the items held, the coins and the rewards: 30 of item 7, 500 coins and 3 of
// item 12 give "7_30/Coin_500/item12_3,". It runs after the grant, so the coins are those the
// player has afterwards.
void ReportEnd(std::string_view analyticsEvent, Reward held, const Rewards& paid) {
    std::string value = fmt::format("{}_{}/Coin_{}/", held.index, held.count, GameManager::ACCOUNT::Coin());
    for (const Reward& reward : paid) value += fmt::format("item{}_{},", reward.index, reward.count);
    RecordEvents::Counted().Fire(analyticsEvent, "evt_end", value);
}

void SettleCollection(const Data_EventRow& row, const Collection& collection, int heldCount) {
    Rewards due;
    for (const auto* tier : TableExtensions::GetRows(TableManager::_DATA_EVENT_REWARDGROUP(), row.m_group)) {
        // With 50 items held, tiers at 20 and 50 are due unless already claimed, and a tier at 100
        // is passed over.
        if (tier->m_targetCount > heldCount || IsGet(row.m_UniqueIndex, tier->m_UniqueIndex)) continue;
        AddReward(due, {tier->m_reward, tier->m_count});
    }
    // The whole held count is exchanged, whatever the tiers paid: 30 items at a rate of 0.5 add 15
    // of the exchange item.
    AddReward(due, {row.m_exchangeItemIndex, Math::ToInt(static_cast<double>(heldCount) * row.m_exchangeRate)});

    GrantRewards(due);
    ShowRewards(due, collection.title());
    if (!collection.analyticsEvent.empty())
        ReportEnd(collection.analyticsEvent, {row.m_eventItemIndex, heldCount}, due);
    CDBItem::RemoveItemByTableIdx(row.m_eventItemIndex);
    _EventEndCollection().Fire(collection.kind);
}

} // namespace

bool IsWithinDates(const Data_EventRow& row) {
    const auto firstDay = Date::Parse(row.m_dateStart);
    const auto lastDay = Date::Parse(row.m_dateEnd);
    const Date today = ServiceManager::TIME().Midnight();
    // Both ends are inclusive because all three dates are cut to midnight. A date that cannot be
    // parsed makes the event count as not running.
    return firstDay && lastDay && firstDay->Midnight() <= today && today <= lastDay->Midnight();
}

bool Load(int index) {
    if (!NetworkBase::isConnect()) return false;
    const JSONClass* data = GetData(index) ? GetData(index) : ReadOrOpen(index);
    return data && !data->isComplete && IsValidDate(index);
}

bool IsValidDate(int index) {
    const Data_EventRow* row = TableManager::_DATA_EVENT().GetRow(index);
    JSONClass* data = GetData(index);
    if (!row || !data) return false;
    // Settling does not change the answer, which comes from the dates alone; Load therefore tests
    // isComplete separately. An event before its first day is neither over nor running, so it is
    // left unsettled.
    if (IsOver(*row)) SetDateCompleteEvent(*row, *data);
    return IsWithinDates(*row);
}

void SetDateCompleteEvent(const Data_EventRow& _row, JSONClass& _data) {
    if (_data.isComplete) return;
    const auto kind = static_cast<Kind>(_row.m_type);
    const auto* collection = std::ranges::find(kCollections, kind, &Collection::kind);
    const bool isCollection = collection != std::end(kCollections);
    // Read before anything is granted or removed, so the tiers, the exchange and the report all
    // work from the same count.
    const int heldCount = isCollection ? CDBItem::GetItemCount(_row.m_eventItemIndex) : 0;
    // With nothing to exchange it stays open: a run or a mail may still bring some.
    if (isCollection && heldCount == 0) return;

    // First, since what the grants refresh may load the event again.
    _data.isComplete = true;
    if (isCollection) SettleCollection(_row, *collection, heldCount);
    if (kind == Kind::GrowUp) SettleGrowth(_row);
    Save(_data);
    GameManager::ACCOUNT::Events()._EventChangeAll.Fire();
}

Event<Kind>& _EventEndCollection() {
    return State<EndEvent>();
}

void Save(const JSONClass& data) {
    CheckedPrefs::SetString(KeyOf(data.Index), ToJson(data));
}

const std::deque<JSONClass>& GetData() {
    return State<Events>().m_hashData;
}

JSONClass* GetData(int idx) {
    auto& records = State<Events>().m_hashData;
    const auto found = std::ranges::find(records, idx, &JSONClass::Index);
    return found == records.end() ? nullptr : &*found;
}

bool IsGet(int index, int rewardIndex) {
    const JSONClass* data = GetData(index);
    return data && Holds(data->listGet, rewardIndex);
}

bool GetItem(int index, const Data_Event_RewardGroupRow& row) {
    return Claim(index, row.m_UniqueIndex, {row.m_reward, row.m_count});
}

bool GetItem(int _event, const Data_Event_GrowupRow& row) {
    return Claim(_event, row.m_UniqueIndex, {row.m_reward, row.m_count});
}

void ProcessGrowUp(int _event, int _type) {
    const Data_EventRow* row = TableManager::_DATA_EVENT().GetRow(_event);
    if (!row) return;
    JSONClass* data = GetData(_event);
    if (!data) {
        Load(_event);
    } else if (!data->isComplete) {
        // A settled event counts nothing more, since its missions have been paid out and its
        // record is closed.
        CountGrowth(*row, *data, _type);
        Save(*data);
    }
}

int GetProcessGrowUp(int _event, int _type) {
    JSONClass* data = GetData(_event);
    const int* counter = data ? Counter(*data, _type) : nullptr;
    return counter ? *counter : 0;
}

bool IsComplete(int _event, int _index) {
    const JSONClass* data = GetData(_event);
    return data && Holds(data->lisComplete, _index);
}

} // namespace game::CDBEvent
