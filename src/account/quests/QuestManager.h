#pragma once

#include "account/quests/CDBQuest.h"
#include "app/Singleton.h"

namespace game {

/// Counts what the player does toward the daily quests and the achievements, and pays them. Quests form groups, of
/// which one step at a time is active. Nothing is counted before the first `Build`, which needs the game clock.
class QuestManager final : public SingletonDontDestroyed<QuestManager> {
    COMPONENT(QuestManager, SingletonDontDestroyed<QuestManager>);

public:
    static constexpr std::string_view KEY_DAY = "QUEST_DAY";
    /// The date of the last daily reset, "yyyy-MM-dd", kept on this device only.
    static constexpr std::string_view KEY_DATE = "QUEST_DATE";
    /// The icon of the daily quests' points.
    static constexpr std::string_view PATH_ICON_EXP = "Texture/Ico_Item/item_Goods_005";

    static void Build() { Instance().Init(); }
    /// Reads the quests the first time, and runs the daily reset if it is due.
    void Init();
    void UpdateDailyQuest();

    /// Reports something the player did, after it has taken effect. Steps that are not active yet count it too.
    void UpdateQuest(eQUEST_TRIGGER trigger, int value = 1, int condition1 = 0, int condition2 = 0, int condition3 = 0);

    /// Pays the quest as it stands now, shows the reward and activates the next step. False if it cannot be claimed.
    bool GetReward(QuestPtr cdb);
    /// Fires at the end of `UpdateQuest`.
    static Event<>& _EventUpdateQuest();
    /// Fires when `GetReward` has paid a daily quest, with the points it brought. Other quests show their reward.
    static Event<int>& _EventGetDailyPoints();
    /// Pays box 0 to 4, once a day. Whether it is earned is for the caller to see to.
    void OpenBox(int index);

    /// Fills the list with the active quests of a type that the player's progress has opened.
    void GetQuestList(int nType, std::vector<QuestPtr>& list) const;
    /// Null for an achievement that was claimed before this start of the game.
    static QuestPtr GetData(int tableIndex);
    /// Every quest as it is stored, for the upload.
    std::vector<CDBQuest::JSONClass> GetList() const;

    /// Whether an active quest can be claimed. Never while offline; builds if need be.
    bool HasCompleteQuest();
    bool HasCompleteQuest(int nType) const;
    bool IsClear(int tableIndex) const;
    /// Its reward is not taken yet.
    bool HasReward(int tableIndex) const;
    /// How many of today's daily quests are claimed.
    int GetRewardCount() const;
    void ClearQuest(eQUEST_TRIGGER) {}

    /// The day of the month of the last daily reset, or 0.
    static int m_LastDay();
    static void SetLastDay(int day);
};

} // namespace game
