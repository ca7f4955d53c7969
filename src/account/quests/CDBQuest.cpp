/*
 * Keeps the progress of one quest and ties it to its table row. A firing arrives in UpdateItem, is
 * held against the row's condition values, and ends in AddCount, which adds to the stack and
 * stores it under a key made from the table index. GetReward pays once, in points for a daily
 * quest and as an item otherwise. The daily box is separate state that the quests share, stored
 * under its own key.
 */
#include "account/quests/CDBQuest.h"

#include "account/Account.h"
#include "account/Grant.h"
#include "account/PointOfChurn.h"
#include "account/Talent.h"
#include "account/passes/CDBPass.h"
#include "app/ServiceManager.h"
#include "data/TableExtensions.h"
#include "data/text/STR.h"
#include "engine/json/Serialize.h"
#include "engine/store/Store.h"

namespace game {
namespace {

struct DailyBox : ProfileState {
    CDBQuest::JSONBoxList m_dataBox;
};

std::string KeyOf(int tableIndex) {
    return fmt::format("{}{}", CDBQuest::KEY, tableIndex);
}

std::string GrantName(int id) {
    return TableExtensions::GetName(TableManager::_DATA_TOTALINDEX().GetRow(id));
}

std::string BoxName(int key) {
    const auto* box = TableManager::_DATA_SHOP_TREASURE_BOX().GetRow(key);
    return box ? STR::To(box->m_name) : std::string();
}

/// For a quest that has conditions.
bool Matches(const CDBQuest& quest, int condition1, int condition2) {
    const int first = quest.con01();
    const int second = quest.con02();
    switch (quest.Trigger()) {
        case eQUEST_TRIGGER::equip_levelUp:
        case eQUEST_TRIGGER::item_buy:
            // UpdateItem comes here if one of the three values is set, so two zeros mean that the
            // third alone is, and that counts nothing.
            if (first == 0 && second == 0) return false;
            // Zero stands for no condition, and the second value is a minimum: with 0 and 10,
            // equip_levelUp counts whichever item reaches level 10 or more.
            return (first == 0 || condition1 == first) && (second == 0 || condition2 >= second);
        case eQUEST_TRIGGER::box_Open: return condition1 == first;
        case eQUEST_TRIGGER::accountLv: return GameManager::ACCOUNT::Lv() >= first;
        case eQUEST_TRIGGER::talentMax: return GameManager::TALENT::Lv() >= first;
        case eQUEST_TRIGGER::talentLv:
            if (first == 0 || condition1 != first) return false;
            return second == 0 || condition2 >= GameManager::TALENT::GetLevel(condition1);
        // Chapter first, then floor: for 3 and 5, floor 1 of chapter 4 counts and floor 4 of
        // chapter 3 does not.
        case eQUEST_TRIGGER::stage_clear: return condition1 > first || (condition1 == first && condition2 >= second);
        // A row that sets a condition on another trigger, stage_play for one, does not advance.
        default: return false;
    }
}

} // namespace

void CDBQuest::SetTableIdx(int idx) {
    data.tableIndex = idx;
    m_questRow = TableManager::_DATA_QUEST().GetRow(idx);
}

eQUEST_TRIGGER CDBQuest::Trigger() const {
    return static_cast<eQUEST_TRIGGER>(m_questRow->m_trigger);
}

int CDBQuest::target() const {
    return m_questRow->m_targetCount;
}

float CDBQuest::rate() const {
    // A target of 0 or less counts as done, which also avoids a division by zero; 3 of 4 gives
    // 0.75.
    return target() > 0 ? static_cast<float>(count()) / static_cast<float>(target()) : 1;
}

bool CDBQuest::isDaily() const {
    return m_questRow->m_type == kDaily;
}

const std::string& CDBQuest::text() const {
    return m_questRow->m_name;
}

int CDBQuest::con01() const {
    return m_questRow->m_value_1;
}

int CDBQuest::con02() const {
    return m_questRow->m_value_2;
}

int CDBQuest::con03() const {
    return m_questRow->m_value_3;
}

std::string CDBQuest::GetText() const {
    // What is filled in below depends on which conditions are 0. For equip_levelUp, item 0 with
    // level 10 puts in 10, and item 0 without a level puts in the target.
    std::string pattern = STR::To(text());
    const int first = con01();
    const int second = con02();
    switch (Trigger()) {
        case eQUEST_TRIGGER::equip_levelUp:
            if (first == 0) return Format(pattern, second != 0 ? second : target());
            return second != 0 ? Format(pattern, GrantName(first), second) : Format(pattern, GrantName(first));
        case eQUEST_TRIGGER::stage_play:
        case eQUEST_TRIGGER::cash_use:
        case eQUEST_TRIGGER::energy_get:
        case eQUEST_TRIGGER::ads_count:
        case eQUEST_TRIGGER::equip_compose:
        case eQUEST_TRIGGER::character_enhance: return Format(pattern, target());
        case eQUEST_TRIGGER::box_Open:
            return first != 0 ? Format(pattern, BoxName(first), target()) : Format(pattern, target());
        case eQUEST_TRIGGER::item_buy:
            if (second != 0) return pattern;
            return first != 0 ? Format(pattern, GrantName(first), target()) : Format(pattern, target());
        case eQUEST_TRIGGER::accountLv: return Format(pattern, first);
        case eQUEST_TRIGGER::talentMax: return second != 0 ? pattern : Format(pattern, first != 0 ? first : target());
        case eQUEST_TRIGGER::stage_clear: return Format(pattern, first, second);
        default: return pattern;
    }
}

void CDBQuest::AddCount(int count) {
    data.stack = Math::SaturatingAdd(data.stack, count);
    Save();
    // Reported whenever the count ends at or past the target. QuestManager::UpdateQuest passes
    // over cleared quests, so through it a record reports at most once.
    if (IsClear()) GameManager::AddPointOfChurnAction(fmt::format("q_{}", tableIdx()));
}

void CDBQuest::UpdateItem(int value, int condition1, int condition2, int /*condition3*/) {
    if (con01() == 0 && con02() == 0 && con03() == 0) {
        AddCount(value);
    } else if (Matches(*this, condition1, condition2)) {
        // Matches has already compared the level itself, so meeting it is one step of progress,
        // whatever value was sent.
        const bool isAboutALevel = Trigger() == eQUEST_TRIGGER::accountLv || Trigger() == eQUEST_TRIGGER::talentMax;
        AddCount(isAboutALevel ? 1 : value);
    }
}

bool CDBQuest::GetReward() {
    if (isRewardGet()) return false;
    const int amount = m_questRow->m_reward_count_1;
    if (isDaily()) {
        dataBox().point = Math::SaturatingAdd(boxPoint(), amount);
        CDBPass::AddPoint(amount);
        SaveBox(false);
    } else {
        GameManager::AddItem(m_questRow->m_reward_id_1, amount, false);
    }
    SetIsRewardGet(true);
    Save();
    return true;
}

void CDBQuest::Save() const {
    Store::SetString(KeyOf(tableIdx()), ToJson(data));
}

void CDBQuest::Load() {
    // Kept aside because the next line replaces the whole record; putting it back keeps the index
    // in step with m_questRow even when nothing was stored.
    const int index = tableIdx();
    data = FromJson<JSONClass>(Store::GetString(KeyOf(index))).value_or(JSONClass());
    data.tableIndex = index;
}

CDBQuest::JSONBoxList& CDBQuest::dataBox() {
    return State<DailyBox>().m_dataBox;
}

bool CDBQuest::CheckBox() {
    const Date now = ServiceManager::TIME();
    JSONBoxList& box = dataBox();
    // The year and month are compared too, so the same day of another month also empties the box.
    if (box.year == now.Year() && box.month == now.Month() && box.day == now.Day()) return false;
    box = {};
    box.year = now.Year();
    box.month = now.Month();
    box.day = now.Day();
    SaveBox(false);
    return true;
}

void CDBQuest::Open(int Index) {
    if (AddOnce(dataBox().listOpen, Index)) SaveBox(false);
}

void CDBQuest::SaveBox(bool isClear) {
    if (isClear) dataBox() = {};
    Store::SetString(KEY_BOX, ToJson(dataBox()));
}

void CDBQuest::LoadBox() {
    if (auto stored = FromJson<JSONBoxList>(Store::GetString(KEY_BOX))) dataBox() = std::move(*stored);
}

} // namespace game
