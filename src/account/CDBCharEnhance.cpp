/*
 * Keeps one value for each enhancement row in a list that is saved as JSON in the checked
 * preferences. `StoredValue` loads the list on first use, and `GetValue` shows a value only while
 * its row is visible and its chapter cleared. Drawing anew takes two steps:
 * `GetRandomEnhanceValue` draws without storing, and `ApplyEnhanceValue` stores and saves the
 * values it is handed.
 */
#include "account/CDBCharEnhance.h"

#include "account/Chapter.h"
#include "account/CheckedPrefs.h"
#include "data/TableExtensions.h"
#include "engine/json/Serialize.h"

namespace game {
namespace {

using eType = CDBCharEnhance::eType;

struct Enhancements : ProfileState {
    CDBCharEnhance::JSONClass data;
};

const Data_Char_EnhanceRow* RowOf(eType type) {
    return TableManager::_DATA_CHAR_ENHANCE().GetRow(type);
}

/// Null for a type beyond the list.
float* StoredValue(eType type) {
    std::vector<float>& values = State<Enhancements>().data.Value;
    // An empty list means not loaded yet. `Load` fills the same vector, so the reference above
    // stays good.
    if (values.empty()) CDBCharEnhance::Load();
    // Types count from 1 and places from 0: type 1 is at place 0, and type 0 gives -1 and so null.
    const int place = static_cast<int>(type) - 1;
    return place >= 0 && place < std::ssize(values) ? &values[place] : nullptr;
}

/// A whole-number row draws each whole number from its minimum's to its maximum's alike, both ends included; a float
/// draw would stop short of the maximum.
float Roll(const Data_Char_EnhanceRow& row) {
    constexpr float kHundredths = 100;
    // For 1 to 5 the call is `Range(1, 6)`, because its upper end is left out. Taking the smaller
    // and larger of the two keeps the range in order if a row has them swapped.
    if (row.m_isInt == 1) {
        const int lowest = static_cast<int>(std::floor(std::min(row.m_MinValue, row.m_MaxValue)));
        const int highest = static_cast<int>(std::floor(std::max(row.m_MinValue, row.m_MaxValue)));
        return static_cast<float>(Random::Range(lowest, highest + 1));
    }
    // Keeps two decimals: 1.2374 becomes 123.74, then 124, then 1.24.
    return Math::Round(Random::Range(row.m_MinValue, row.m_MaxValue) * kHundredths) / kHundredths;
}

} // namespace

void CDBCharEnhance::Load() {
    const auto stored = FromJson<JSONClass>(CheckedPrefs::GetString(KEY));
    std::vector<float>& values = State<Enhancements>().data.Value;
    values = stored ? stored->Value : std::vector<float>();
    // Rows that the table gained since start at their minimums; what was drawn before stays.
    const std::vector<float> minimums = DefaultValue();
    // With 10 stored values and 12 rows, places 10 and 11 are filled. If nothing readable was
    // stored, every place is.
    for (size_t place = values.size(); place < minimums.size(); ++place) values.push_back(minimums[place]);
    // Values added to an existing save stay in memory until the next save.
    if (!stored) Save();
}

// Writes the list as it is in memory, so it has to be loaded first. `ApplyEnhanceValue` sees to
// that through `StoredValue`.
void CDBCharEnhance::Save() {
    CheckedPrefs::SetString(KEY, ToJson(GetData()));
}

const CDBCharEnhance::JSONClass& CDBCharEnhance::GetData() {
    return State<Enhancements>().data;
}

// The order of the rows becomes the order of the list. `StoredValue` therefore needs the table
// sorted by type, from 1 and without gaps.
std::vector<float> CDBCharEnhance::DefaultValue() {
    std::vector<float> values;
    for (const auto& row : TableManager::_DATA_CHAR_ENHANCE()) values.push_back(row.m_MinValue);
    return values;
}

// A hidden or locked type reads as 0, but its stored value stays and counts again once the row
// opens.
float CDBCharEnhance::GetValue(eType type) {
    const float* value = StoredValue(type);
    return value && IsShow(type) && !IsLock(type) ? *value : 0;
}

bool CDBCharEnhance::IsShow(eType type) {
    const auto* row = RowOf(type);
    return row && row->m_isShow != 0;
}

// A type without a row counts as locked.
bool CDBCharEnhance::IsLock(eType type) {
    const auto* row = RowOf(type);
    return !row || !GameManager::CHAPTER::IsClearNormal(row->m_OpenChapter);
}

int CDBCharEnhance::LockCondition(eType type) {
    const auto* row = RowOf(type);
    return row ? row->m_OpenChapter : 0;
}

std::string CDBCharEnhance::GetUnit(eType type) {
    const auto* row = RowOf(type);
    // The table writes "0" where there is no unit.
    return row && row->m_Unit != "0" ? row->m_Unit : std::string();
}

bool CDBCharEnhance::GetPercent(eType type) {
    const auto* row = RowOf(type);
    return row && row->m_isPercent == 1;
}

// An unknown category gives an empty result, which `ApplyEnhanceValue` ignores.
CDBCharEnhance::Values CDBCharEnhance::GetRandomEnhanceValue(eCategory category) {
    const auto* group = TableManager::_DATA_CHAR_ENHANCEGROUP().GetRow(category);
    if (!group) return {};
    Values values;
    for (const auto* row : TableExtensions::GetRows(TableManager::_DATA_CHAR_ENHANCE(), group->m_CategoryGroup)) {
        values[static_cast<eType>(row->m_UniqueIndex)] = Roll(*row);
    }
    return values;
}

CDBCharEnhance::Values CDBCharEnhance::GetCategoryValue(eCategory category) {
    Values values;
    for (const auto* row : TableExtensions::GetRows(TableManager::_DATA_CHAR_ENHANCE(), static_cast<int>(category))) {
        const auto type = static_cast<eType>(row->m_UniqueIndex);
        // Goes through `GetValue`, so locked and hidden types are listed with 0.
        values[type] = GetValue(type);
    }
    return values;
}

void CDBCharEnhance::ApplyEnhanceValue(const Values& values) {
    if (values.empty()) return;
    for (const auto& [type, value] : values) {
        // Types without a place in the list are skipped. The save comes once, after all the others
        // are in.
        if (float* stored = StoredValue(type)) *stored = value;
    }
    Save();
}

} // namespace game
