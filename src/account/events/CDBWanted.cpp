/*
 * Offers daily hunts on chapters already cleared and mails their prizes. The list lives in the
 * profile state, while each hunt's two flags are stored under a key of its own. Build fills the
 * list and runs Reset, which lowers the flags on a new day; ClearChapter then raises isClear, and
 * GetReward needs that flag and raises isReward. Until the unlock chapter is cleared, these four
 * leave everything as it is.
 */
#include "account/events/CDBWanted.h"

#include "account/CDBMail.h"
#include "account/CheckedPrefs.h"
#include "account/Selection.h"
#include "app/ClockText.h"
#include "app/ServiceManager.h"
#include "data/TableManager.h"
#include "data/text/STR.h"
#include "engine/json/Serialize.h"
#include "engine/store/Store.h"
#include "engine/time/Clock.h"

namespace game {
namespace {

constexpr int kUnlockChapter = 2;
constexpr int kPerMille = 1000;

struct Hunts : ProfileState {
    std::vector<std::shared_ptr<CDBWanted>> m_list;
};

std::string KeyOf(int index) {
    return fmt::format("{}{}", CDBWanted::KEY, index);
}

Rows<Data_Stage_WantedRow> UnlockedRows() {
    Rows<Data_Stage_WantedRow> rows;
    for (const Data_Stage_WantedRow& row : TableManager::_DATA_STAGE_WANTED()) {
        if (Selection::IsClearStage(row.m_wantedChapter, false)) rows.push_back(&row);
    }
    return rows;
}

// The constructor loads the stored record, so a hunt that is listed again after a rebuild keeps
// its flags.
void Offer(const Data_Stage_WantedRow& row) {
    State<Hunts>().m_list.push_back(std::make_shared<CDBWanted>(row.m_UniqueIndex));
}

// Rolls the three slots independently, so a hunt can win from none to three prizes.
std::vector<int> RollPrizes(const Data_Stage_WantedRow& row) {
    const std::pair<int, int> slots[] = {{row.m_rewardItem01, row.m_rewardChance01},
                                         {row.m_rewardItem02, row.m_rewardChance02},
                                         {row.m_rewardItem03, row.m_rewardChance03}};
    std::vector<int> won;
    for (const auto& [item, chance] : slots) {
        // A chance of 0 needs its own test, because a draw of 0 would pass the `<=`. A chance of
        // 250 wins on draws from 0 to 250.
        if (chance > 0 && Random::Range(0, kPerMille) <= chance) won.push_back(item);
    }
    return won;
}

} // namespace

void CDBWanted::Load(int _index) {
    const auto stored = FromJson<JSONClass>(CheckedPrefs::GetString(KeyOf(_index)));
    data = stored.value_or(JSONClass());
    // Set after reading, since a fresh record has index 0 and Save builds its key from this
    // number.
    data.tableIndex = _index;
    if (!stored) Save();
}

void CDBWanted::Save() const {
    CheckedPrefs::SetString(KeyOf(tableIdx()), ToJson(data));
}

const Data_Stage_WantedRow* CDBWanted::Row() const {
    return TableManager::_DATA_STAGE_WANTED().GetRow(tableIdx());
}

bool CDBWanted::isLock() {
    return !Selection::IsClearStage(kUnlockChapter, false);
}

void CDBWanted::Build(bool rebuild) {
    if (isLock()) return;
    if (rebuild || GetData().empty()) {
        State<Hunts>().m_list.clear();
        for (const Data_Stage_WantedRow* row : UnlockedRows()) Offer(*row);
    }
    // Needed after listing too: the hunts just loaded may carry flags from an earlier day.
    Reset();
}

void CDBWanted::Reset() {
    if (isLock()) return;
    const Date now = ServiceManager::TIME();
    const int today = now.Day();
    // As with the daily quests: the stored day is a day of the month, and the full date beside it tells the same day
    // of a later month apart. A save without one keeps to the day alone.
    const std::string date = now.ToString("yyyy-MM-dd");
    const std::string lastDate = Store::GetString(KEY_DATE);
    if (ResetDay() == today && (lastDate.empty() || lastDate == date)) return;

    for (const Data_Stage_WantedRow* row : UnlockedRows()) {
        if (const auto hunt = GetData(row->m_UniqueIndex)) {
            hunt->data.isClear = false;
            hunt->data.isReward = false;
            hunt->Save();
        } else {
            Offer(*row);
        }
    }
    // Marks today as done, so that later calls today return early and leave the flags raised since
    // then alone.
    SetResetDay(today);
    Store::SetString(KEY_DATE, date);
}

void CDBWanted::ClearChapter(int _chapter) {
    if (isLock()) return;
    // A hunt whose number has no table row is passed over here, as it has no chapter to compare.
    const auto hunt = std::ranges::find_if(
        GetData(), [_chapter](const auto& each) { return each->Row() && each->Row()->m_wantedChapter == _chapter; });
    if (hunt != GetData().end()) {
        (*hunt)->data.isClear = true;
        (*hunt)->Save();
    } else {
        // UnlockedRows holds a chapter only once Selection counts it as cleared, so the caller
        // must record the clear before reporting it here. The hunt offered this way is not marked
        // as beaten by this run.
        const auto rows = UnlockedRows();
        const auto row = std::ranges::find(rows, _chapter, &Data_Stage_WantedRow::m_wantedChapter);
        if (row != rows.end()) Offer(**row);
    }
}

bool CDBWanted::GetReward(int _index) {
    const auto hunt = GetData(_index);
    if (isLock() || !hunt || !hunt->isClear() || hunt->isReward() || !hunt->Row()) return false;
    // Raised and saved before the roll, so a hunt that wins nothing is also used up for the day.
    // False therefore means either that the hunt was refused or that it won no prize.
    hunt->data.isReward = true;
    hunt->Save();

    const std::vector<int> prizes = RollPrizes(*hunt->Row());
    const std::string title = Format(STR::TXT_WANTED_REWARD_MAIL_TITLE(), _index);
    const std::string body = Format(STR::TXT_WANTED_REWARD_MAIL_DESC(), _index);
    const std::string expiry = Clock::Uptime().AddMonths(1).ToString();
    // Each prize goes out as a mail of its own, with a count of 1.
    for (const int item : prizes) CDBMail::SetData(title, body, expiry, item, 1, true);
    return !prizes.empty();
}

std::string CDBWanted::GetRemainTime() {
    if (isLock()) return {};
    const Date now = ServiceManager::TIME();
    // At 18:52:57, the next midnight is 5 hours, 7 minutes and 3 seconds away, which gives
    // "5:7:3".
    return ClockText(now.Midnight().AddDays(1) - now);
}

const std::vector<std::shared_ptr<CDBWanted>>& CDBWanted::GetData() {
    return State<Hunts>().m_list;
}

// The caller shares ownership, so the hunt it holds outlives a Build that clears the list. It is
// then no longer the listed object, though both save under the same key.
std::shared_ptr<CDBWanted> CDBWanted::GetData(int _index) {
    const auto found = std::ranges::find(GetData(), _index, &CDBWanted::tableIdx);
    return found == GetData().end() ? nullptr : *found;
}

// Copies the records of the listed hunts, so later changes to a hunt do not reach the result.
std::vector<CDBWanted::JSONClass> CDBWanted::GetServerData() {
    std::vector<JSONClass> records;
    for (const auto& hunt : GetData()) records.push_back(hunt->data);
    return records;
}

int CDBWanted::ResetDay() {
    return Store::GetInt(KEY_DAY);
}

void CDBWanted::SetResetDay(int day) {
    Store::SetInt(KEY_DAY, day);
}

bool CDBWanted::isInfo() {
    return Store::GetInt(CDBWanted::KEY_INFO) != 0;
}

void CDBWanted::SetIsInfo(bool value) {
    Store::SetInt(CDBWanted::KEY_INFO, value ? 1 : 0);
}

} // namespace game
