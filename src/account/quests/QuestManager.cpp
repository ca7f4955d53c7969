/*
 * Runs the quests as a whole: builds them from the table and their stored records, resets the
 * daily ones when the date changes, passes on to them what the player did, and pays claims. The
 * Registry holds them, with at most one active step to a group. Init has to come first, since the
 * reset and the counting return early until it has built the Registry. A claim looks up the
 * current record, pays it, and then moves the group to its next step.
 */
#include "account/quests/QuestManager.h"

#include "account/Rewards.h"
#include "account/Selection.h"
#include "app/NetworkBase.h"
#include "app/Reached.h"
#include "app/ServiceManager.h"
#include "data/TableManager.h"
#include "engine/content/Register.h"
#include "engine/store/Store.h"

namespace game {

REGISTER(QuestManager);

namespace {

/// The form of `QuestManager::KEY_DATE`.
constexpr std::string_view kDatePattern = "yyyy-MM-dd";

/// Kept apart from the manager, so that it goes with the profile.
struct Registry : ProfileState {
    struct ActiveStep {
        int group;
        int tableIndex;
    };

    // Also changes how Offer works: during the build a lower step replaces a higher one, so a
    // group whose rows come as steps 3, 1, 2 ends on 1; afterwards the step in place stays.
    bool isBuilt = false;
    std::vector<QuestPtr> dicData; ///< in the table's order
    std::vector<ActiveStep> activeDataList;

    auto Find(int tableIndex) { return std::ranges::find(dicData, tableIndex, &CDBQuest::tableIdx); }

    /// Makes the quest its group's active step, unless an earlier step is.
    void Offer(const Data_QuestRow& row) {
        const auto active = std::ranges::find(activeDataList, row.m_group, &ActiveStep::group);
        if (active == activeDataList.end()) {
            activeDataList.push_back({row.m_group, row.m_UniqueIndex});
        } else if (!isBuilt && TableManager::_DATA_QUEST().GetRow(active->tableIndex)->m_step > row.m_step) {
            active->tableIndex = row.m_UniqueIndex;
        }
    }

    void ActivateStepAfter(const Data_QuestRow& row) {
        // Removed first, as Offer would otherwise leave the claimed step in place once the
        // Registry is built. Claiming step 2 then looks for step 3; without one the group has no
        // active step.
        std::erase_if(activeDataList, [&](const ActiveStep& active) { return active.group == row.m_group; });
        const auto next = std::ranges::find_if(dicData, [&](const QuestPtr& quest) {
            return quest->questRow()->m_group == row.m_group && quest->questRow()->m_step == row.m_step + 1;
        });
        if (next != dicData.end()) Offer(*(*next)->questRow());
    }

    std::vector<QuestPtr> ActiveQuests() {
        std::vector<QuestPtr> quests;
        quests.reserve(activeDataList.size());
        // Find is used without a test: indexes enter activeDataList from quests that are in
        // dicData, and the daily reset swaps a quest for one with the same index.
        for (const ActiveStep& active : activeDataList) quests.push_back(*Find(active.tableIndex));
        return quests;
    }

    void Build() {
        for (const Data_QuestRow& row : TableManager::_DATA_QUEST()) {
            auto quest = std::make_shared<CDBQuest>(row.m_UniqueIndex);
            quest->Load();
            // Leaving out claimed achievements lets the group's lowest unclaimed step become
            // active. A claimed daily quest stays, because the reset has to find it and
            // GetRewardCount counts it.
            if (quest->isRewardGet() && !quest->isDaily()) continue;
            dicData.push_back(std::move(quest));
            Offer(row);
        }
        isBuilt = true;
    }
};

struct QuestEvents {
    Event<> updated;
    Event<int> dailyPoints;
};

void ShowClaim(const CDBQuest& quest) {
    const Data_QuestRow& row = *quest.questRow();
    if (quest.isDaily()) {
        QuestManager::_EventGetDailyPoints().Fire(row.m_reward_count_1);
    } else {
        ShowRewards({{row.m_reward_id_1, row.m_reward_count_1}});
    }
}

} // namespace

void QuestManager::Init() {
    if (!State<Registry>().isBuilt) {
        CDBQuest::LoadBox();
        State<Registry>().Build();
    }
    UpdateDailyQuest();
}

void QuestManager::UpdateDailyQuest() {
    Registry& registry = State<Registry>();
    const Date now = ServiceManager::TIME();
    const int today = now.Day();
    // The stored day is only a day of the month, so a player back on the same day of a later month would find last
    // month's quests. The full date, kept beside it, settles that; a save without one keeps to the day alone.
    const std::string date = now.ToString(kDatePattern);
    const std::string lastDate = Store::GetString(KEY_DATE);
    // Before the build there are no quests to replace, and recording the day then would use up the
    // reset.
    if (!registry.isBuilt || (m_LastDay() == today && (lastDate.empty() || lastDate == date))) return;

    CDBQuest::SaveBox(true);
    SetLastDay(today);
    Store::SetString(KEY_DATE, date);
    for (QuestPtr& quest : registry.dicData) {
        if (!quest->isDaily()) continue;
        quest = std::make_shared<CDBQuest>(quest->tableIdx());
        quest->Save();
        // Gives an active step back to a group that ran out of them; a group that has one keeps
        // it.
        registry.Offer(*quest->questRow());
    }
    // Comes after the replacement, or the login would be counted on records about to be dropped.
    UpdateQuest(eQUEST_TRIGGER::login);
}

void QuestManager::UpdateQuest(eQUEST_TRIGGER trigger, int value, int condition1, int condition2, int condition3) {
    Reached::Mark(Reached::Kind::QuestTrigger, std::to_string(static_cast<int>(trigger)));
    if (!State<Registry>().isBuilt) return;
    for (const QuestPtr& quest : State<Registry>().dicData) {
        // Cleared quests are skipped, so the stack stops at the first count that reaches the
        // target: 8 of 10 plus 5 gives 13, and later firings add nothing.
        if (quest->Trigger() != trigger || quest->IsClear()) continue;
        quest->UpdateItem(value, condition1, condition2, condition3);
    }
    _EventUpdateQuest().Fire();
}

Event<>& QuestManager::_EventUpdateQuest() {
    return State<QuestEvents>().updated;
}

Event<int>& QuestManager::_EventGetDailyPoints() {
    return State<QuestEvents>().dailyPoints;
}

bool QuestManager::GetReward(QuestPtr cdb) {
    // Yesterday's record, which a screen may still hold, must neither pay nor be saved over today's.
    const QuestPtr quest = cdb ? GetData(cdb->tableIdx()) : nullptr;
    // CDBQuest::GetReward pays as it is called and tests just for an earlier claim, so the target
    // has to be tested before it.
    if (!quest || !quest->IsClear() || !quest->GetReward()) return false;
    State<Registry>().ActivateStepAfter(*quest->questRow());
    ShowClaim(*quest);
    return true;
}

void QuestManager::OpenBox(int index) {
    if (CDBQuest::IsOpen(index)) return;
    CDBQuest::Open(index);
    // Boxes count from 0 and rows from 1: box 0 reads row 1, box 4 row 5.
    const Data_Quest_BoxRow* row = TableManager::_DATA_QUEST_BOX().GetRow(index + 1);
    if (!row) return;

    Rewards rewards = {{row->m_reward_id_1, row->m_reward_count_1},
                       {row->m_reward_id_2, row->m_reward_count_2},
                       {row->m_reward_id_3, row->m_reward_count_3}};
    // An unfilled slot has a count of 0 and is neither granted nor shown.
    std::erase_if(rewards, [](Reward reward) { return reward.count == 0; });
    GrantRewards(rewards);
    ShowRewards(rewards);
}

void QuestManager::GetQuestList(int nType, std::vector<QuestPtr>& list) const {
    list = State<Registry>().ActiveQuests();
    std::erase_if(list, [nType](const QuestPtr& quest) {
        const Data_QuestRow& row = *quest->questRow();
        return row.m_type != nType || !Selection::IsClearStage(row.m_openChapter, false);
    });
}

QuestPtr QuestManager::GetData(int tableIndex) {
    Registry& registry = State<Registry>();
    const auto found = registry.Find(tableIndex);
    return found == registry.dicData.end() ? nullptr : *found;
}

std::vector<CDBQuest::JSONClass> QuestManager::GetList() const {
    std::vector<CDBQuest::JSONClass> listQuest;
    // Goes by the table and the store, as dicData lacks the achievements that were claimed before
    // the build.
    for (const Data_QuestRow& row : TableManager::_DATA_QUEST()) {
        CDBQuest quest(row.m_UniqueIndex);
        quest.Load();
        listQuest.push_back(quest.data);
    }
    return listQuest;
}

bool QuestManager::HasCompleteQuest() {
    if (!NetworkBase::isConnect()) return false;
    if (!State<Registry>().isBuilt) Init();
    return std::ranges::any_of(State<Registry>().ActiveQuests(), &CDBQuest::isClear);
}

bool QuestManager::HasCompleteQuest(int nType) const {
    return std::ranges::any_of(State<Registry>().ActiveQuests(), [nType](const QuestPtr& quest) {
        return quest->questRow()->m_type == nType && quest->isClear();
    });
}

bool QuestManager::IsClear(int tableIndex) const {
    const QuestPtr quest = GetData(tableIndex);
    // An achievement that Build left out as claimed has no record here, so the answer for it is
    // false.
    return quest && quest->IsClear();
}

bool QuestManager::HasReward(int tableIndex) const {
    const QuestPtr quest = GetData(tableIndex);
    return quest && !quest->isRewardGet();
}

int QuestManager::GetRewardCount() const {
    const auto isClaimedDaily = [](const QuestPtr& quest) { return quest->isDaily() && quest->isRewardGet(); };
    return static_cast<int>(std::ranges::count_if(State<Registry>().dicData, isClaimedDaily));
}

int QuestManager::m_LastDay() {
    return Store::GetInt(KEY_DAY);
}

void QuestManager::SetLastDay(int day) {
    Store::SetInt(KEY_DAY, day);
}

} // namespace game
