/*
 * Holds one profile's attendance record in memory, from its creation by `initPointOfChurn` through
 * the merge with the backend's copy to the upload. The loading, reading and adding functions do
 * nothing without a record, so `initPointOfChurn` has to come first.
 */
#include "account/PointOfChurn.h"

#include "account/Account.h"
#include "account/RecordEvents.h"
#include "app/ServiceManager.h"

namespace game::GameManager {
namespace {

constexpr size_t kActionsKept = 10;

struct Churn : ProfileState {
    std::optional<PointOfChurn> record;
};

PointOfChurn* Record() {
    auto& record = State<Churn>().record;
    return record ? &*record : nullptr;
}

void FillIfMissing(std::string& date, Date now) {
    if (date.empty() || date == "null") date = now.ToString();
}

// Keeps the earlier of the two dates. If ours cannot be parsed, the present stands in for it, so
// an earlier date from the backend still wins.
void MergeFirstDate(std::string& ours, const std::string& theirs, Date now) {
    if (ours.empty()) ours = now.ToString();
    if (ours == theirs) return;
    FillIfMissing(ours, now);
    // The first day of a year is taken for a date that was never set.
    const Date theirDate = Date::Parse(theirs).value_or(Date());
    if (theirDate.DayOfYear() != 1 && theirDate < Date::Parse(ours).value_or(now)) ours = theirs;
}

} // namespace

const PointOfChurn* pointOfChurn() {
    return Record();
}

// Both counts start at 1 because today is a day played. The dates stay empty until a load or
// `GetPointOfChurn` fills them.
void initPointOfChurn() {
    PointOfChurn record;
    record.userid = ACCOUNT::BackendPlayerID();
    record.max_date = 1;
    record.continue_date = 1;
    State<Churn>().record = std::move(record);
}

void LoadPointOfChurn(const PointOfChurn& _data) {
    PointOfChurn* record = Record();
    if (!record) return;
    const Date now = ServiceManager::TIME();
    // Another user's record is replaced whole. For the same user, only the first date is merged,
    // and the counts and actions below come from the backend's copy.
    if (record->userid != _data.userid) *record = _data;
    MergeFirstDate(record->first_date, _data.first_date, now);

    const int gap = now.DayOfYear() - Date::Parse(_data.last_date).value_or(now).DayOfYear();
    record->max_date = Math::SaturatingAdd(_data.max_date, gap != 0 ? 1 : 0);
    // From a last visit on day 40 with 3 days in a row, day 41 gives 4, day 43 starts again at 1,
    // and a second start on day 40 leaves 3. A last date that cannot be parsed counts as today.
    record->continue_date = gap >= 2 ? 1 : Math::SaturatingAdd(_data.continue_date, gap == 1 ? 1 : 0);
    record->action = _data.action;
    record->last_date = now.ToString();
}

const PointOfChurn* GetPointOfChurn() {
    PointOfChurn* record = Record();
    if (!record) return nullptr;
    const Date now = ServiceManager::TIME();
    FillIfMissing(record->first_date, now);
    FillIfMissing(record->last_date, now);
    return record;
}

void AddPointOfChurnAction(std::string _action) {
    PointOfChurn* record = Record();
    if (!record) return;
    // The oldest action makes room before the new one is added, so adding never takes the list
    // past ten.
    if (record->action.size() >= kActionsKept) record->action.erase(record->action.begin());
    record->action.push_back(std::move(_action));
    RecordChanged(SYNC_TYPE::POINT_OF_CHURN);
}

} // namespace game::GameManager
